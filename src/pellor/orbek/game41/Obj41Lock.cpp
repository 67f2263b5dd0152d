/*
 * Sets up the lock and its slots as round bodies that discs bounce off. The lock swaps between two
 * pictures, and the slots get their places from a table round the lock's centre.
 */
#include "pellor/orbek/game41/Obj41Lock.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/core/Presses.h"

namespace vorlax {
namespace {

/// Design pixels, and the places of the slots in that unit.
constexpr double kSlotDistance = 43;
// The first four make a square and the last two sit at the sides. At a scale of 1, {-1.75, 0} lies
// 75.25 pixels left of the centre.
constexpr Point kSlotPlaces[Obj41Target::kMostSlots] = {{1, 1},   {-1, 1},    {1, -1},
                                                        {-1, -1}, {-1.75, 0}, {1.75, 0}};

}  // namespace

Obj41Lock::Obj41Lock(Point centre)
    : Obj41PhysBall(sheetTexture("game41", "tick_down.png"), centre),
      _lit(sheetTexture("game41", "tick.png")),
      _dim(_picture->texture()) {
    // Dims on a press whether or not the slots are full.
    onPress(this, this, [this] { _picture->setTexture(_dim); });
}

Obj41Target::Obj41Target(int index, Point lockCentre, int codeNum)
    : Obj41PhysBall(sheetTexture("game41", "disc_simple_01.png"),
                    lockCentre + kSlotPlaces[index] * (kSlotDistance * G::stageScale)),
      codeNum(codeNum) {}

}  // namespace vorlax
