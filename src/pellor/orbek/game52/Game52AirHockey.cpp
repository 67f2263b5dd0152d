/*
 * Replaces the four bugs of the base game with five, whose targets are spread evenly on a circle
 * round the centre.
 */
#include "pellor/orbek/game52/Game52AirHockey.h"

#include "pellor/orbek/game52/Obj52Bug.h"

namespace vorlax {
namespace {

constexpr int kBugs = 5;
constexpr int kBugsFromAbove = 2;
constexpr double kFirstBugRadians = 22.5;
/// Stage pixels, the same on every screen.
constexpr double kStagger = 10;

}  // namespace

void Game52AirHockey::createBugs() {
    for (int i = 0; i < kBugs; ++i) {
        const auto bug = addBug<Obj52Bug>();
        // On a stage 480 wide with a spacing of 55, bug 2 starts at x 405 and bug 3 at 395.
        enlist(bug, i < kBugsFromAbove ? Point((i + 1) * spacing(), aboveStage())
                                       : Point(_stageWidth - spacing() - kStagger * i, belowStage()));
        const double angle = kFirstBugRadians + 2 * kPi * i / kBugs;
        const Point target = stageCentre() + Point::polar(spacing(), angle);
        bug->setTarget(target.x, target.y);
        // The same angle as the target's, so the orbit begins where the march ends.
        bug->setSecondTarget(toDegrees(angle));
    }
}

}  // namespace vorlax
