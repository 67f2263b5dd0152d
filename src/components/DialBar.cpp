/*
 * Lays out a bar around a dial it is given: the dial is scaled to the bar's height and centred
 * first, since the strips and the text are placed from its resulting bounds.
 */
#include "components/DialBar.h"

#include "components/Layout.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

// Where a strip meets the dial, in the pixels of the dial's picture.
constexpr double kStripOverlap = 13;
constexpr double kStripTop = 23;

constexpr TextStyle kInfoStyle{.size = 14, .hAlign = HAlign::Left, .shrinkToFit = true};
constexpr double kInfoGap = 10;
constexpr Point kInfoTrim{15, 3};

}  // namespace

DialBar::DialBar(Ref<StatusDial> dial, double barWidth, double barHeight) : _dial(std::move(dial)) {
    addChild(invisibleQuad({0, 0, barWidth, barHeight}));
    addChild(_dial);
    _dial->setWidth(barHeight);
    _dial->setHeight(barHeight);
    _dial->setPosition(half(barWidth), half(barHeight));
    const Rectangle face = _dial->bounds();
    const double overlap = kStripOverlap * _dial->scaleX;

    const Ref<Image> left = addStretcher(face.left() + overlap);
    left->x = face.left() + overlap - left->width();
    _leftArea = {left->x, left->y, face.left() - left->x, left->height()};

    const Ref<Image> right = addStretcher(barWidth - face.right() + overlap);
    right->x = face.right() - overlap;

    const double trim = kInfoTrim.y * _sf;
    // The text starts 10 design pixels right of the dial, and its width is the room beside the
    // dial less 15, so it ends 5 short of the bar's end.
    infoText = textField("Listening...", kInfoStyle,
                         {face.right() + kInfoGap * _sf, right->y + trim,
                          centred(barWidth, barHeight) - kInfoTrim.x * _sf, right->height() - trim});
    addChild(infoText);
}

Ref<Image> DialBar::addStretcher(double span) {
    const Ref<Image> strip = sheetImage("common", "spinnerSide.png");
    strip->scaleY = _dial->scaleY;
    strip->y = kStripTop * _dial->scaleY;
    // Floor plus one is longer than the span even when that is whole: 120 gives 121, as does
    // 120.4. A strip already wider keeps its width.
    strip->setWidth(std::max(strip->width(), std::floor(span) + 1));
    addChildAt(strip, 0);
    return strip;
}

}  // namespace vorlax
