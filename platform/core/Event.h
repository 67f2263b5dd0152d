#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// Something that happened. Events that carry data derive from this class.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    /// `type` is only viewed: it has to outlive the dispatch.
    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}
    virtual ~Event() = default;

    /// Keeps the event from bubbling beyond the current target.
    void stopPropagation() { bubbles = false; }

    std::string_view type;
    bool bubbles;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

}  // namespace platform
