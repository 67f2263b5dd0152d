#pragma once

#include "pellor/display/IPLRDisplayObject.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"

namespace vorlax {
using namespace platform;

/// A sprite that reports taps. It is deaf until `setEnabled(true)`, although it reads as enabled before that.
class PLRSprite : public Sprite, public IPLRDisplayObject {
public:
    /// How far outside the sprite a finger may stray before it lets go.
    static constexpr double MAX_DRAG_DIST = 10;

    /// A tap, with the stage point at which it ended. It bubbles.
    struct Triggered : Event {
        explicit Triggered(Point end) : Event(TRIGGERED, true), x(end.x), y(end.y) {}
        double x, y;
    };

    EventDispatcher& eventDispatcher() override { return *this; }
    void setName(std::string newName) override { name = std::move(newName); }
    void setVisible(bool isVisible) override { visible = isVisible; }
    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override;

private:
    void onTouch(TouchEvent& event);

    bool _enabled = true;
    bool _isDown = false;
};

}  // namespace vorlax
