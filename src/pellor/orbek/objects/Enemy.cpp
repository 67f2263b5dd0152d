/*
 * Moves a bug by moving the world anchor of the pivot joint tied to its body; each clock tick then
 * copies the body's position and rotation to the sprite. The motion calls go through release(), as
 * the body starts locked and the sprite is not yet on the game clock. An orbit sets the anchor
 * frame by frame in followOrbit(), while the other motions leave it to endless tweens on the
 * joint.
 */
#include "pellor/orbek/objects/Enemy.h"

#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {

Enemy::Enemy(Ref<Texture> texture, double radius)
    : _body(make<Body>(BodyType::Dynamic, std::vector{Shape::circle(radius).with(Material::wood())})),
      _bug(centredImage(std::move(texture))),
      _joint(make<PivotJoint>(_body)),
      _radius(radius) {
    touchable = false;
    _bug->scaleToWidth(2 * radius);
    addChild(_bug);

    _body->setFilter(PhysGlobals::COLLISION_GROUP_ENEMY, ~PhysGlobals::COLLISION_GROUP_WALL);
    _body->cbType = PhysGlobals::CBTYPE_ENEMY;
    _body->setUserData(PhysicsTypes::ENEMY, this);
    _body->allowMovement = _body->allowRotation = false;
    _body->setSpace(PhysGlobals::SPACE);
    _joint->endWith(*this);
    _joint->setSpace(PhysGlobals::SPACE);
}

void Enemy::advanceTime(double) {
    setPosition(_body->position);
    rotation = _body->rotation;
    // The orbit steps after the copy, so the sprite shows an anchor move on a later frame, once
    // the body has followed.
    if (_orbit) followOrbit();
}

// Sprite, body and anchor move together, so the spring has no gap to close and the bug jumps
// instead of swinging over.
void Enemy::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = _joint->worldAnchor = position();
}

void Enemy::rotateAroundPoint(Point pivot, double speed, double distance, double startAngle) {
    postion(pivot.x, pivot.y);
    release();
    _orbit = Orbit{pivot, speed, distance, startAngle};
    rotationVelocity = 0;
    reverse();
    followOrbit();
}

void Enemy::rotateAroundBody(const Body& body, double speed, double distance, double startAngle) {
    rotateAroundPoint(body.position, speed, distance, startAngle);
}

// Works only once an orbit exists, and a new orbit goes back to limits of -360 and 360.
void Enemy::setRotationLimits(double min, double max) {
    if (!_orbit) return;
    _orbit->minAngle = min;
    _orbit->maxAngle = max;
}

void Enemy::moveUpAndDown(double amplitude, double time, double delay) {
    release();
    // The bug swings evenly about its present height: with y at 100 and an amplitude of 40 the
    // anchor runs from 80 to 120.
    _joint->worldAnchor.y = y - amplitude / 2;
    if (amplitude == 0) return;
    tween(_joint, time)
        .by(_joint->worldAnchor.y, amplitude)
        .ease(Ease::quadInOut)
        .delay(delay)
        .repeat(Tween::kForever)
        .yoyo();
}

void Enemy::moveToPoint(double toX, double toY, double time, double delay) {
    release();
    // An earlier tween on the joint would fight this one over the anchor.
    killTweensOf(_joint);
    tween(_joint, time)
        .to(_joint->worldAnchor.x, toX)
        .to(_joint->worldAnchor.y, toY)
        .ease(Ease::quadInOut)
        .delay(delay)
        .repeat(Tween::kForever)
        .onRepeat(this, [this] { restoreJoint(); });
}

// Puts the body on the anchor at each repeat, so the spring does not drag it back across the
// sweep, and reactivates a joint that breakJoint() let go.
void Enemy::restoreJoint() {
    postion(_joint->worldAnchor.x, _joint->worldAnchor.y);
    _joint->active = true;
}

void Enemy::popup() {
    trace("POPUP");
    visible = _bug->visible = true;
    _body->setSpace(PhysGlobals::SPACE);
    _joint->setSpace(PhysGlobals::SPACE);
}

void Enemy::popdown() {
    trace("*********POPDOWN");
    breakJoint();
    leaveSpace();
    _bug->visible = false;
    gameClock().remove(this);
    killDelayedCallsOf(this);
    disposeAndClear(_reversal);
}

void Enemy::release() {
    _body->allowMovement = true;
    _joint->active = true;
    gameClock().add(this);
}

void Enemy::leaveSpace() {
    _body->leaveSpace();
    _joint->leaveSpace();
}

void Enemy::followOrbit() {
    Orbit& orbit = *_orbit;
    _joint->worldAnchor = orbit.pivot + Point::polar(orbit.distance, toRadians(orbit.angle));
    // The sign test keeps a bug past its limit from reversing every frame. With a limit of 90 and
    // a speed of 2, an angle of 91 flips the speed to -2, and the next frame passes the test even
    // though the easing may still carry the angle outwards.
    if ((orbit.angle > orbit.maxAngle && orbit.speed > 0) ||
        (orbit.angle < orbit.minAngle && orbit.speed < 0))
        reverse();
    // The remainder keeps its sign and stays within 360 either way, so the default limits turn
    // nothing round after the first step.
    orbit.angle = std::fmod(orbit.angle + rotationVelocity, 360);
}

// The target speed flips at once, but rotationVelocity takes half a second to reach it. Disposing
// the running tween first leaves just one easing the velocity.
void Enemy::reverse() {
    _orbit->speed = -_orbit->speed;
    disposeAndClear(_reversal);
    _reversal =
        tween(this, 0.5).to(rotationVelocity, _orbit->speed).ease(Ease::quadInOut).onComplete(this, [this] {
            delayedCall(getRandom(8, 5), this, [this] { reverse(); });
        });
}

}  // namespace vorlax
