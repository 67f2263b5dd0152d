#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Juggler.h"
#include "platform/scene/Touch.h"

namespace vorlax {
using namespace platform;

/// Scrolls layers larger than the stage, each at its own rate, after a target that moves about the stage.
/// Set the background's size first: it gives the range.
class PLRParallaxManager : public Object, public IAnimatable {
public:
    /// Drags on `display` move the target while `allowTouch` is set.
    PLRParallaxManager(Arg<DisplayObject> display, double stageWidth, double stageHeight, double ease = 0.5);

    /// The share of the remaining way that a layer covers each frame.
    double ease;
    bool allowTouch = false;
    /// The target's position over the stage's size.
    double percentageX = 0, percentageY = 0;

    void addLayer(Ref<DisplayObject> display, double scrollFactorX = 1, double scrollFactorY = 1,
                  bool isBackground = false);
    void setBackground(double width, double height) { _background = {width, height}; }
    double width() const { return _background.x; }
    double height() const { return _background.y; }

    /// "left", "center" or "right", and "top", "center" or "bottom". Any other text leaves that coordinate.
    void setStartPosition(std::string_view x = "center", std::string_view y = "center");
    /// Moves the layers to their places at once, by whole pixels.
    void positionLayers(bool setX = true, bool setY = true, bool activate = true);
    /// Joins the foreground layer's clock.
    void activate();
    /// Toggles whether the target moves against the finger, as at first, or with it.
    void flip() { _flip = !_flip; }

    const Ref<DisplayObject>& target() const { return _target; }
    /// Turns touch off. None brings the hidden default target back.
    void setTarget(Ref<DisplayObject> target);
    /// These keep the target on the stage.
    void setTargetX(double x);
    void setTargetY(double y);

    void advanceTime(double seconds) override;
    /// Leaves the clock, drops the layers and stops listening for touches.
    void destroy();

private:
    struct ParallaxLayer {
        Ref<DisplayObject> display;
        Point scrollFactor;
        Point start;
    };

    Point wayToRest(const ParallaxLayer& layer) const;
    void onTouch(TouchEvent& event);

    Point _stageSize;
    Point _centre;
    Point _background;
    Ref<DisplayObject> _defaultTarget;
    Ref<DisplayObject> _target;
    std::vector<ParallaxLayer> _layers;
    bool _flip = false;
};

}  // namespace vorlax
