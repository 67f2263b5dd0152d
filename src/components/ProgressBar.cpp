/*
 * Stacks four plain quads, each drawn over the last: border, bed, fill and shadow.
 */
#include "components/ProgressBar.h"

namespace vorlax {
namespace {

constexpr Color kBorderTopColor = 0xB6AA58;
constexpr Color kBorderBottomColor = 0x666035;
constexpr Color kBedColor = 0x382E2E;
constexpr double kBorderWidth = 1.5;
constexpr double kShadowAlpha = 0.08;

}  // namespace

ProgressBar::ProgressBar(double width, double height, Color color, double fraction) {
    const auto border = add<Quad>(width, height, kBorderTopColor);
    for (const int corner : {2, 3}) border->setVertexColor(corner, kBorderBottomColor);

    const double inset = kBorderWidth * _sf;
    // With a width of 103 at scale 1 the bed is 100 wide, so a `fraction` of 0.25 fills 25.
    const Rectangle bed = Rectangle{0, 0, width, height}.inflated(-inset, -inset);
    add<Quad>(bed.width, bed.height, kBedColor)->setPosition(bed.x, bed.y);
    add<Quad>(bed.width * fraction, bed.height, color)->setPosition(bed.x, bed.y);

    // Added last, so it darkens the lower half of both the fill and the empty bed.
    const auto shadow = add<Quad>(bed.width, half(bed.height), 0x000000);
    shadow->setPosition(bed.x, bed.y + half(bed.height));
    shadow->alpha = kShadowAlpha;
}

}  // namespace vorlax
