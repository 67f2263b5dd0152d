#pragma once

#include <optional>

#include "platform/scene/Sprite.h"
#include "platform/scene/Touch.h"

namespace platform {

/// A window onto `content()`, which a finger drags up and down and which glides on after a flick.
/// Its bounds are the window, and setting its width or height changes the window, not the scale.
class ScrollContainer : public Sprite {
public:
    explicit ScrollContainer(double width = 0, double height = 0);

    /// What scrolls goes in here.
    Sprite& content() { return *_content; }

    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// How far the content has moved up.
    double scrollPosition() const { return -_content->y; }
    double maxScrollPosition() const;
    void scrollTo(double position);

    DisplayObject* hitTest(Point local, bool forTouch = false) override;
    Rectangle boundsUnder(const Matrix& transform) const override;

    /// Whether the content gives way at its ends and springs back.
    bool hasElasticEdges = true;

private:
    struct Drag {
        int finger;
        double startY;
        double startPosition;
        bool isScrolling = false;
    };

    void onTouch(TouchEvent& event);
    void dragTo(double fingerY);
    void onFrame();
    void glide();
    double clamped(double position) const;
    void moveTo(double position);

    Ref<Sprite> _content;
    std::optional<Drag> _drag;
    /// Pixels a frame.
    double _velocity = 0;
    double _lastPosition = 0;
};

}  // namespace platform
