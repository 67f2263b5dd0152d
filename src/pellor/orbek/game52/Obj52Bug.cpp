/*
 * Carries the anchor round the stage centre once the bug has arrived.
 */
#include "pellor/orbek/game52/Obj52Bug.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kOrbitRadius = 55;
constexpr double kDegreesPerFrame = 3;

}  // namespace

void Obj52Bug::advanceTime(double seconds) {
    Obj51Bug::advanceTime(seconds);
    if (!_isOrbiting) return;
    _joint->worldAnchor = stageCentre() + Point::polar(kOrbitRadius * G::stageScale, toRadians(_angle));
    // A step for each call, whatever the time passed: 120 calls make one round.
    _angle = std::fmod(_angle + kDegreesPerFrame, 360);
}

void Obj52Bug::stop() {
    // Cleared first, or advanceTime would overwrite the anchor during the march home.
    _isOrbiting = false;
    Obj51Bug::stop();
}

void Obj52Bug::onArrival() {
    Obj51Bug::onArrival();
    _isOrbiting = true;
}

}  // namespace vorlax
