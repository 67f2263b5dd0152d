/*
 * Creates a tuned number of bugs, from none to 50, and parks them off the stage until their first
 * release.
 */
#include "pellor/orbek/game53/Game53AirHockey.h"

#include "pellor/orbek/game53/Obj53Bug.h"

namespace vorlax {
namespace {

constexpr int kMostBugs = 50;
constexpr Point kHidingPlace{-300, -300};

}  // namespace

void Game53AirHockey::createBugs() {
    const int totalBugs = wholeTuning("total_bugs", 4, 0, kMostBugs);
    for (int i = 0; i < totalBugs; ++i) enlist(addBug<Obj53Bug>(), kHidingPlace);
}

}  // namespace vorlax
