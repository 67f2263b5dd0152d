/*
 * Stacks one dot picture down a panel's height at even gaps, then moves the whole column to the
 * stage's centre line.
 */
#include "components/DottedLine.h"

#include "G.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kAlpha = 0.8;
constexpr double kTopInset = 2;
constexpr double kGap = 10;

}  // namespace

DottedLine::DottedLine(const Rectangle& panel) {
    const Ref<Texture> dot = sheetTexture("common", "lineDot.png");
    const double gap = kGap * G::scaleFactor;
    const double inset = kTopInset * G::scaleFactor;
    double nextY = 0;
    // The test follows the dot, so a panel too short for one still gets one.
    do {
        add<Image>(dot)->y = nextY;
        nextY += dot->height() + gap;
    } while (nextY + dot->height() < panel.height - 2 * inset);
    alpha = kAlpha;
    setPosition(half(G::stageWidth), panel.top() + inset);
}

}  // namespace vorlax
