/*
 * Alternates between a random place on the stage and hiding, with delayed calls that lead from one
 * to the other.
 */
#include "pellor/orbek/game53/Obj53Bug.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kMargin = 55;
/// Keeps the bugs out of step with each other.
constexpr double kFirstDelaySpread = 6;

}  // namespace

void Obj53Bug::setBehaviour() {
    releaseAfter(0.5 * releaseDelay + getRandom(kFirstDelaySpread));
    setShowing(false);
}

void Obj53Bug::release() {
    const double margin = kMargin * G::stageScale;
    const double newX = getRandom(G::stageWidth - margin, margin);
    // The bug is moved while its body is still out of the space.
    setPos(newX, getRandom(G::stageHeight - margin, margin));
    _bug->play(AbstractClip::ANIM_POPUP, false);
    setShowing(true);
    delayedCall(waitTime, this, [this] { returnToStart(); });
}

void Obj53Bug::returnToStart() {
    setShowing(false);
    releaseAfter(releaseDelay);
}

void Obj53Bug::setShowing(bool showing) {
    visible = showing;
    // Speed left from an earlier push would otherwise carry into the next appearance.
    _body->velocity = {};
    _body->setSpace(showing ? PhysGlobals::SPACE : nullptr);
    // The joint enters and leaves the space with its body.
    _joint->setSpace(_body->space());
}

}  // namespace vorlax
