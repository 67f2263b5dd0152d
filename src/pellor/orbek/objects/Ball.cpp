/*
 * Couples a two-coloured picture to a physics body: the body moves, and on each clock tick a fired
 * ball has its speed corrected and its picture placed to match. `postion` sets the start, and
 * `fire` joins the space and the clock. A hit takes the body out, slides it back and fires it
 * again, while `dead` and `stop` go through `leavePlay`, which cancels whatever is pending.
 */
#include "pellor/orbek/objects/Ball.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/TickGold.h"

namespace vorlax {
namespace {

constexpr Material kBouncy{.elasticity = 1, .friction = 1, .density = 0.3};
constexpr double kSpeedUp = 1.1;
constexpr double kReturnStepSeconds = 0.5;

}  // namespace

Ball::Ball(double size, double startSpeed, double maxSpeed) : Ball(size, startSpeed, maxSpeed, kBouncy) {}

// The circle is smaller than the picture: a size of 100 gives a radius of 35, so 70 across.
Ball::Ball(double size, double startSpeed, double maxSpeed, const Material& material)
    : _baseSpeed(startSpeed),
      _maxSpeed(maxSpeed),
      _radius(0.35 * size),
      _gold(add<TickGold>()),
      _red(add<TickGold>(sheetTexture("common", "tick_negative.png"))) {
    touchable = false;
    _gold->centrePivot();
    _red->centrePivot();
    _red->visible = false;
    setWidth(size);
    setHeight(size);
    setPhysics(material);
}

void Ball::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = _returnPoint = position();
    _body->velocity = {};
}

void Ball::fire(double vx, double vy) {
    _body->velocity = Point{vx, vy} * _baseSpeed;
    touchable = false;
    active = fired = true;
    _body->setSpace(PhysGlobals::SPACE);
    gameClock().add(this);
}

void Ball::advanceTime(double) {
    if (!fired) return;
    const double speed = _body->velocity.length();
    // Keeps the direction and restores the length: with a base speed of 100, (30, 40) becomes (60,
    // 80). A ball at rest is left alone, which avoids dividing by zero.
    if (speed > 0) _body->velocity = _body->velocity * (_baseSpeed / speed);
    setPosition(_body->position);
    rotation = _body->rotation;
}

void Ball::increaseSpeed() {
    // The limit is tested before the step, so the last step can pass it: from 10 with a limit of
    // 12 the speed goes to 11, then 12.1, and stays there.
    if (_baseSpeed >= _maxSpeed) return;
    _baseSpeed *= kSpeedUp;
    _body->velocity = _body->velocity * kSpeedUp;
}

void Ball::activate() {
    active = visible = touchable = true;
    fired = false;
}

void Ball::dead() {
    active = fired = visible = touchable = false;
    _body->velocity = {};
    // Comes before the event, so that a listener can fire the ball again without this undoing it.
    leavePlay();
    dispatchEventWith(BALL_DEAD);
}

void Ball::showHit() {
    _red->visible = true;
    returnToCenter();
}

void Ball::returnToCenter() {
    _body->leaveSpace();
    // Waits half a second, slides for half a second and waits as long again before firing.
    tween(_body, kReturnStepSeconds)
        .to(_body->position.x, _returnPoint.x)
        .to(_body->position.y, _returnPoint.y)
        .delay(kReturnStepSeconds)
        .onComplete(this, [this] {
            _red->visible = false;
            delayedCall(kReturnStepSeconds, this, [this] { addBackToPhysSpace(); });
        });
}

void Ball::stop() {
    // Off the clock, `advanceTime` can no longer overwrite the position that the tween sets.
    leavePlay();
    tween(this, 1).x(half(G::stageWidth)).y(-50).alpha(0.3);
}

void Ball::addBackToPhysSpace() {
    fire(Random::next() < 0.5 ? 1 : std::cos(90), 0);
}

void Ball::setPhysics(const Material& material) {
    _body = make<Body>(BodyType::Dynamic, std::vector{Shape::circle(_radius).with(material)});
    _body->isBullet = true;
    _body->cbType = PhysGlobals::CBTYPE_HERO;
    _body->setUserData(PhysicsTypes::BULLET, this);
}

void Ball::leavePlay() {
    gameClock().remove(this);
    _body->leaveSpace();
    killDelayedCallsOf(this);
    killTweensOf(this);
    killTweensOf(_body);
}

}  // namespace vorlax
