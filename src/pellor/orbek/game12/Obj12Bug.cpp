/*
 * Keeps the bug hidden and out of the physics space until it is armed, waits out the delay, then
 * takes it clockwise round the given rectangle once and hides it again. Building it does not start
 * the wait.
 */
#include "pellor/orbek/game12/Obj12Bug.h"

#include "G.h"
#include "platform/tween/Timeline.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kSideSeconds = 1.5;
constexpr double kTurnSeconds = 0.5;

}  // namespace

Obj12Bug::Obj12Bug(const Rectangle& lap, int delaySeconds)
    : Enemy(sheetTexture("bugsAll", "random"), 8 * G::stageScale), _lap(lap), _delaySeconds(delaySeconds) {
    setScale(2);
    postion(lap.x, lap.y);
    visible = false;
    leaveSpace();
}

void Obj12Bug::arm() {
    delayedCall(_delaySeconds, this, [this] { walkLap(); });
}

void Obj12Bug::walkLap() {
    popup();
    release();
    const Point corners[] = {{_lap.right(), _lap.top()},
                             {_lap.right(), _lap.bottom()},
                             {_lap.left(), _lap.bottom()},
                             {_lap.left(), _lap.top()}};
    const auto lap = Timeline::create(this);
    for (int side = 0; side < 4; ++side) {
        const Point corner = corners[side];
        // The tween moves the joint's anchor, not the body itself. Sides start at 0, 1.5, 3 and
        // 4.5 seconds, with turns to -90, 0, 90 and 180 degrees.
        lap->insert(side * kSideSeconds, tween(_joint, kSideSeconds)
                                             .to(_joint->worldAnchor.x, corner.x)
                                             .to(_joint->worldAnchor.y, corner.y));
        lap->insert(side * kSideSeconds, tween(_bug, kTurnSeconds).rotation(toRadians(90 * (side - 1))));
    }
    lap->append(tween(_bug, kTurnSeconds).rotation(0)).onComplete([this] {
        leaveSpace();
        visible = false;
    });
}

}  // namespace vorlax
