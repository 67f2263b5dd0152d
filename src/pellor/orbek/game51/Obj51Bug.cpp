/*
 * Marches a bug by tweening the anchor of its joint, not the body itself. Each step schedules the
 * next: a delay leads to release, release to the march and turns, and those to returnToStart,
 * which sets the delay again. Subclasses change the cycle by overriding these steps.
 */
#include "pellor/orbek/game51/Obj51Bug.h"

#include "pellor/orbek/core/GameUtils.h"
#include "platform/tween/Timeline.h"

namespace vorlax {
namespace {

constexpr double kPauseOnArrival = 0.1;
constexpr double kQuarterTurnSeconds = 0.3;
constexpr double kLongestBlinkDelay = 0.5;

}  // namespace

Obj51Bug::Obj51Bug(BugClass pictureClass) : BugBase(pictureClass), _joint(make<PivotJoint>(_body)) {
    _joint->endWith(*this);
    _joint->setSpace(PhysGlobals::SPACE);
}

void Obj51Bug::setBehaviour() {
    releaseAfter(releaseDelay);
}

void Obj51Bug::setPos(double newX, double newY) {
    setPosition(newX, newY);
    // Body, anchor and home move together, so the spring has nothing to pull on.
    _body->position = _joint->worldAnchor = _start = position();
    _joint->active = true;
}

void Obj51Bug::stop() {
    // A release still pending would send the bug out again.
    halt();
    marchTo(_start);
}

void Obj51Bug::release() {
    marchToTarget();
    const auto turns = Timeline::create(this);
    for (const double degrees : {90, 180, 270, 0}) {
        turns->append(tween(_bug, kQuarterTurnSeconds).turnTo(_bug->rotation, toRadians(degrees)),
                      kQuarterTurnSeconds);
    }
    // With a moveTime of 2 the turns begin after 2.1 s, just after the bug arrives.
    turns->delay(moveTime + kPauseOnArrival).onComplete([this] { returnToStart(); });
}

void Obj51Bug::returnToStart() {
    marchTo(_start);
    // Counted from the start of the march home: 15 s with a march of 2 s leaves 13 s at home.
    releaseAfter(releaseDelay);
}

void Obj51Bug::onArrival() {
    _bug->playWithDelay(AbstractClip::ANIM_BLINK, getRandom(kLongestBlinkDelay));
}

void Obj51Bug::releaseAfter(double seconds) {
    delayedCall(seconds, this, [this] { release(); });
}

void Obj51Bug::marchToTarget() {
    marchTo(_target).onComplete(this, [this] { onArrival(); });
}

void Obj51Bug::halt() {
    killDelayedCallsOf(this);
    killTweensOf(_joint);
}

void Obj51Bug::popDown() {
    _bug->stop();
    _bug->play(AbstractClip::ANIM_POPDOWN, false);
    halt();
}

TweenBuilder<PivotJoint> Obj51Bug::marchTo(Point goal) {
    _bug->play(AbstractClip::ANIM_RUN);
    return tween(_joint, moveTime).to(_joint->worldAnchor.x, goal.x).to(_joint->worldAnchor.y, goal.y);
}

}  // namespace vorlax
