#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// One side of the carousel: a zone down the edge of the stage that takes touches, and the arrow in it.
class CarouselArrow : public StateGpu {
public:
    enum class Side { Left, Right };
    /// The zone's share of the stage's width.
    static constexpr double kZoneShare = 0.15;

    /// The arrow starts off the stage.
    CarouselArrow(Side side, double centreY, double arrowHeight);

    void slideIn(double seconds);
    void slideOut(double seconds);
    void setPressed(bool pressed);

private:
    Ref<Texture> _upLook;
    Ref<Texture> _downLook;
    Ref<Image> _arrow;
    double _shownX;
    double _hiddenX;
};

}  // namespace vorlax
