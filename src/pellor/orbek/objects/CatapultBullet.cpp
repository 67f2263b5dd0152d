/*
 * Joins a picture to a physics body and carries both through repeated flights. The catapult calls
 * `activate`, places the tick with `postion` and then calls `fire`; from then on the clock moves
 * the picture after the body and counts down the life. `kill` shrinks the picture before calling
 * `dead`, whereas `explode` goes there directly. `dead` makes the tick free and announces it, so
 * that the same object can be loaded again.
 */
#include "pellor/orbek/objects/CatapultBullet.h"

#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/TickGold.h"
#include "pellor/orbek/particles/ParticleManager.h"

namespace vorlax {
namespace {

constexpr double kSlowEnoughForPlainCollisions = 5;
constexpr double kStickiness = 0.3;
constexpr double kShrinkSeconds = 0.2;

}  // namespace

CatapultBullet::CatapultBullet(Ref<Texture> texture, int group, double life, double radius)
    : _display(make<TickGold>(std::move(texture))),
      _startLife(life != 0 ? life : DEFAULT_LIFE),
      _group(group) {
    _display->centrePivot();
    _display->scaleToWidth(radius);
    _display->visible = _display->touchable = false;

    _body = make<Body>(BodyType::Dynamic, std::vector{Shape::circle(radius).with(Material::rubber())});
    _body->setFilter(PhysGlobals::COLLISION_GROUP_BULLET);
    _body->isBullet = true;
    _body->cbType = PhysGlobals::CBTYPE_HERO;
    _body->setUserData(PhysicsTypes::BULLET, this);
}

void CatapultBullet::activate() {
    _body->setSpace(PhysGlobals::SPACE);
    _body->velocity = {};
    _body->angularVel = 0;
    _body->allowRotation = false;
    active = _display->visible = _display->touchable = true;
    fired = false;
    gameClock().add(this);
}

void CatapultBullet::fire(double vx, double vy) {
    _body->velocity = {vx, vy};
    _body->allowRotation = true;
    // Refilled for each flight, as the tick is reused.
    _life = _startLife;
    active = fired = true;
    // A flying tick takes no touches, so it cannot be dragged again.
    _dead = _display->touchable = false;
    if (Sprite* parent = _display->parent()) parent->setChildIndex(_display, parent->numChildren() - 1);
    gameClock().add(this);
}

void CatapultBullet::advanceTime(double) {
    // Applied once a frame, whatever the time passed: a friction of 0.9 takes 100 to 90, then 81.
    _body->velocity = _body->velocity * _friction;
    _body->angularVel *= _friction;
    const double speedSum = std::abs(_body->velocity.x) + std::abs(_body->velocity.y);
    if (speedSum > 0 && speedSum < kSlowEnoughForPlainCollisions) _body->isBullet = false;
    if (_connected) pullTowardsConnected();
    _display->setPosition(_body->position);
    _display->rotation = _body->rotation;

    // A loaded tick does not age, and one that is already shrinking is not killed a second time.
    if (!fired || _dead) return;
    if (!_keepAlive) --_life;
    // A life of 3 counts 2, 1, 0 and ends on the third frame. Keeping alive stops the count, but
    // `reduceLife` can still bring it down to this.
    if (_life <= 0) kill();
}

void CatapultBullet::postion(double x, double y) {
    _body->velocity = {};
    _body->position = {x, y};
    // The picture is placed at once instead of at the next frame, because the catapult reads it
    // straight afterwards to stretch its bands.
    _display->setPosition(x, y);
}

void CatapultBullet::tweenTo(double x, double y, double seconds, bool allowMovementAfter) {
    active = false;
    // If the tick dies on the way, `dead` drops this tween, and the completion cannot make it
    // active again.
    tween(_body, seconds).to(_body->position.x, x).to(_body->position.y, y).onComplete(this, [=, this] {
        active = true;
        _body->allowMovement = allowMovementAfter;
    });
}

void CatapultBullet::remove(double delay) {
    delayedCall(delay, this, [this] {
        if (!_dead) kill();
    });
}

void CatapultBullet::explode(double delay) {
    delayedCall(delay, this, [this] {
        // Tested when the delay is over, as the tick may have died in the meantime.
        if (_dead) return;
        ParticleManager::inst().emit(_display->x, _display->y, ParticleManager::TYPE_EXPLODE);
        dead();
    });
}

void CatapultBullet::kill() {
    _dead = true;
    if (!_display->visible) return dead();
    // Out of the space at once, so the shrinking picture no longer collides with anything.
    _body->leaveSpace();
    // A shrink that is still waiting would take this one over, and the tick would never be free again.
    killTweensOf(_display);
    tween(_display, kShrinkSeconds).scale(0).ease(Ease::backIn).onComplete(this, [this] { dead(); });
}

void CatapultBullet::dead() {
    active = fired = _display->visible = _display->touchable = false;
    _dead = true;
    _body->velocity = {};
    _body->leaveSpace();
    // Nothing of this flight may reach into the next, which the event below can begin.
    killTweensOf(_body);
    killTweensOf(_display);
    killDelayedCallsOf(this);
    gameClock().remove(this);
    dispatchEventWith(BULLET_DEAD);
}

bool CatapultBullet::isMoving() const {
    return std::abs(_body->velocity.x) > 0.1 || std::abs(_body->velocity.y) > 0.1;
}

void CatapultBullet::pullTowardsConnected() {
    const Point toCentre = _connected->position - _body->position;
    // The pull grows with the distance and the spin: 10 to the right of the tick with a spin of 5
    // gives (10 + 5) * 0.3 = 4.5 to the right.
    _body->applyImpulse((Point::polar(_connected->angularVel, toCentre.angle()) + toCentre) * kStickiness);
}

}  // namespace vorlax
