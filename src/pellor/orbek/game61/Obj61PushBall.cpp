/*
 * Carries a tick from drag through flight to death and back to its start. A touch pulls the body
 * by a joint; release() then starts the flight, during which advanceTime() uses up the life until
 * the tick explodes. The body leads and the picture copies it each frame. Every death passes
 * through dead(), which sends BALL_DEAD before reset() moves the tick home.
 */
#include "pellor/orbek/game61/Obj61PushBall.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/TickGold.h"

namespace vorlax {

Obj61PushBall::Obj61PushBall(double life)
    : _startLife(life != 0 ? life : toInt32(DEFAULT_LIFE * G::stageScale)) {
    const auto picture = add<TickGold>();
    picture->centrePivot();
    picture->scaleToHeight(0.15 * G::stageHeight);
    _radius = 0.38 * width();

    // Friction is a ratio: grown with the screen, it would take more of a tick's speed at every bounce.
    const Material material{.elasticity = 1.5 * G::stageScale, .friction = 0.1};
    _body = make<Body>(BodyType::Dynamic, std::vector{Shape::circle(_radius).with(material)});
    _body->setFilter(PhysGlobals::COLLISION_GROUP_BULLET);
    _body->isBullet = true;
    // Rotation stays off until release(), as a pull on an off-centre grip would turn the tick.
    _body->allowRotation = false;
    _body->cbType = PhysGlobals::CBTYPE_HERO;
    _body->setUserData(PhysicsTypes::BULLET, this);
    _body->setSpace(PhysGlobals::SPACE);
    _joint = make<PivotJoint>(_body);
    _joint->endWith(*this);
    _joint->setSpace(PhysGlobals::SPACE);

    addEventListener(TouchEvent::TOUCH, this, &Obj61PushBall::onTouch);
    gameClock().add(this);
}

void Obj61PushBall::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = _start = position();
    _body->velocity = {};
    _body->angularVel = _body->rotation = rotation = 0;
}

void Obj61PushBall::advanceTime(double) {
    // The factor applies per frame, whatever time has passed: 0.99 leaves about 55% of the speed
    // after 60 frames, and the default of 1 leaves it all.
    _body->velocity = _body->velocity * _friction;
    _body->angularVel *= _friction;
    setPosition(_body->position);
    rotation = _body->rotation;
    if (!active) return;
    // A life of 3 ends on the third frame of flight; setKeepAlive(true) makes the step 0, so the
    // life stands still.
    _life -= _lifeReduction;
    if (_life <= 0) doExplode();
}

void Obj61PushBall::dead() {
    active = released = false;
    _body->velocity = {};
    dispatchEventWith(BALL_DEAD);
    reset();
}

void Obj61PushBall::explode(double delay) {
    delayedCall(delay, this, [this] { doExplode(); });
}

void Obj61PushBall::reset() {
    // An explosion still pending from explode() would otherwise strike the tick in its next
    // flight.
    killDelayedCallsOf(this);
    active = released = false;
    visible = touchable = true;
    // doExplode() has taken the body out of the space, so it must rejoin here.
    _body->setSpace(PhysGlobals::SPACE);
    _body->allowRotation = false;
    postion(_start.x, _start.y);
}

void Obj61PushBall::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || released) return;
    // The field may still be scrolling back to the start.
    const Point finger = touch->getLocation(parent());
    if (touch->phase == TouchPhase::Began) {
        // Anchoring at the touched spot keeps the tick from jumping to centre itself under the
        // finger.
        _joint->bodyAnchor = _body->worldToLocal(finger);
        _joint->active = true;
    }
    if (!_joint->active) return;
    _joint->worldAnchor = finger;
    // The line is checked against the body, not the finger, which the body may trail.
    if (touch->phase == TouchPhase::Ended ||
        (touch->phase == TouchPhase::Moved && _body->position.x > _deadX))
        release();
}

void Obj61PushBall::release() {
    _joint->active = touchable = false;
    active = released = _body->allowRotation = true;
    _life = _startLife;
    dispatchEventWith(BALL_LAUNCHED);
}

void Obj61PushBall::doExplode() {
    // The body leaves first, so that it is out of the simulation while BALL_DEAD is handled.
    _body->leaveSpace();
    dead();
}

}  // namespace vorlax
