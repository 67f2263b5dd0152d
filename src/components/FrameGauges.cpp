/*
 * Builds the gauges of a frame out of coloured quads. Both constructors first lay down the bezel,
 * then fill the face it returns, adding layers from back to front, so the order of the calls
 * decides what covers what. Afterwards a slot is lit or darkened by hiding or showing one quad.
 */
#include "components/FrameGauges.h"

#include <algorithm>

#include "G.h"

namespace vorlax {
namespace {

constexpr Color kBezelTop = 0xB6AA58;
constexpr Color kBezelBottom = 0x666035;
constexpr Color kUnlit = 0x382E2E;
constexpr Color kNotch = 0xCCCCCC;
constexpr double kShadowAlpha = 0.08;
constexpr int kTimerSections = 6;

Ref<Quad> addQuad(Sprite& parent, const Rectangle& area, Color color) {
    auto quad = parent.add<Quad>(area.width, area.height, color);
    quad->setPosition(area.x, area.y);
    return quad;
}

/// Returns the face that the bezel surrounds.
Rectangle addBezel(Sprite& parent, double width, double height) {
    const auto bezel = parent.add<Quad>(width, height, kBezelTop);
    bezel->setVertexColor(2, kBezelBottom);
    bezel->setVertexColor(3, kBezelBottom);
    const double inset = 1.5 * G::scaleFactor;
    // A gauge narrower than both insets gets an empty face, not a negative one.
    return {inset, inset, std::max(width - 2 * inset, 0.0), std::max(height - 2 * inset, 0.0)};
}

void addShadow(Sprite& parent, const Rectangle& area) {
    addQuad(parent, area, 0x000000)->alpha = kShadowAlpha;
}

}  // namespace

TimerBar::TimerBar(double width, double height, Color color) {
    const Rectangle face = addBezel(*this, width, height);
    addQuad(*this, face, kUnlit);
    bar = addQuad(*this, face, color);
    const double lowerHalf = half(face.height);
    addShadow(*this, {face.x, face.bottom() - lowerHalf, face.width, lowerHalf});
    // Five notches part six sections: on a face 60 wide they stand 10 to 50 from its left edge.
    // Added after the bar, they stay in view over it.
    for (int i = 1; i < kTimerSections; ++i) {
        addQuad(
            *this,
            {face.x + face.width * i / kTimerSections, face.y + 0.2 * face.height, _sf, 0.6 * face.height},
            kNotch);
    }
}

ScoreSlot::ScoreSlot(double width, double height, Color color) {
    const Rectangle face = addBezel(*this, width, height);
    addQuad(*this, face, color);
    // Covers the coloured face, so the slot starts dark; the shadow comes later and falls on both
    // states.
    _cover = addQuad(*this, face, kUnlit);
    const double rightHalf = half(face.width);
    addShadow(*this, {face.centre().x, face.y, rightHalf, face.height});
}

}  // namespace vorlax
