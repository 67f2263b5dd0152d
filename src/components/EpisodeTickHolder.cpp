/*
 * Draws six holes in a grid of three columns, then lays a slightly larger tick over each hole that
 * is earned.
 */
#include "components/EpisodeTickHolder.h"

#include <algorithm>

namespace vorlax {
namespace {

constexpr int kHoles = 6;
constexpr int kHolesPerRow = 3;
constexpr double kHoleSide = 16;
constexpr double kHoleGap = 5;
constexpr double kTickSide = 18;

}  // namespace

EpisodeTickHolder::EpisodeTickHolder(int numTicks, const Ref<Texture>& tickHoleTex,
                                     const Ref<Texture>& tickTex) {
    for (int hole = 0; hole < kHoles; ++hole) addAtHole(hole, tickHoleTex, kHoleSide);
    // Counts above six are cut to six, and zero or less draws none.
    for (int hole = 0; hole < std::min(numTicks, kHoles); ++hole) addAtHole(hole, tickTex, kTickSide);
}

void EpisodeTickHolder::addAtHole(int hole, const Ref<Texture>& texture, double side) {
    const int column = hole % kHolesPerRow, row = hole / kHolesPerRow;
    // A tick of 18 on a hole of 16 shifts by 1 to the left and up: hole 4 sits at (21, 21), its
    // tick at (20, 20).
    const double overhang = (side - kHoleSide) / 2;
    const auto image = add<Image>(texture);
    image->smoothing = Smoothing::Trilinear;
    image->scaleToWidth(side * _sf);
    image->setPosition((Point(column, row) * (kHoleSide + kHoleGap) - Point{overhang, overhang}) * _sf);
}

}  // namespace vorlax
