/*
 * Sets up an invisible touch strip down one edge of the stage and an arrow that starts off the
 * stage; the slides move the arrow between two x positions worked out in the constructor.
 */
#include "components/CarouselArrow.h"

#include "stavel/managers/display/Sheets.h"

namespace vorlax {

CarouselArrow::CarouselArrow(Side side, double centreY, double arrowHeight)
    : _upLook(sheetTexture("common", "carouselArrow.png")),
      _downLook(sheetTexture("common", "carouselArrowDown.png")) {
    const bool isLeft = side == Side::Left;
    const auto zone = add<Quad>(kZoneShare * _stageWidth, _stageHeight);
    zone->alpha = 0;
    zone->x = isLeft ? 0 : _stageWidth - zone->width();
    // On a stage 1000 wide the zone takes 150, so the left arrow rests at 75 and hides at -75; the
    // right one rests at 925.
    _shownX = zone->x + half(zone->width());

    _arrow = add<Image>(_upLook);
    _arrow->smoothing = Smoothing::Trilinear;
    _arrow->centrePivot();
    _arrow->scaleToHeight(arrowHeight);
    if (isLeft) _arrow->scaleX *= -1;
    // Just out of sight: the left one a zone's width left of its place, the right one beyond the edge.
    _hiddenX = isLeft ? _shownX - zone->width() : _stageWidth + half(_arrow->width());
    _arrow->setPosition(_hiddenX, centreY);
}

void CarouselArrow::slideIn(double seconds) {
    tween(_arrow, seconds).x(_shownX);
}

void CarouselArrow::slideOut(double seconds) {
    tween(_arrow, seconds).x(_hiddenX);
}

void CarouselArrow::setPressed(bool pressed) {
    _arrow->setTexture(pressed ? _downLook : _upLook);
}

}  // namespace vorlax
