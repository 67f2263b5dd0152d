#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/scene/DisplayObject.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger. It stays with the object it began on until it ends; should that object leave the
/// stage, the nearest of its former ancestors takes over.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Stage coordinates.
    Point global;
    Point previousGlobal;
    Ref<DisplayObject> target;

    Point getLocation(Arg<DisplayObject> space) const;
    Point getMovement(Arg<DisplayObject> space) const;
    /// Whether it lies more than `margin` outside the object's bounds on the stage.
    bool isBeyond(Arg<DisplayObject> object, double margin) const;
};

/// Bubbles up from the target of each finger that changed, and holds all the fingers that are down.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(std::span<const Touch> touches) : Event(TOUCH, true), touches(touches) {}

    /// A touch on `object` or anything inside it, or none. A finger that changed comes before a resting one.
    const Touch* getTouch(Arg<DisplayObject> object, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(Arg<DisplayObject> object,
                                         std::optional<TouchPhase> phase = {}) const;

    std::span<const Touch> touches;
};

}  // namespace platform
