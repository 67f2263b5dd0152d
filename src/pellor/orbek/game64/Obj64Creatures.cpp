/*
 * Makes the living things of the course, each a sprite paired with a physics body. The tick and
 * the enemy are dynamic and copy their body's place every frame, while the laser strip stays where
 * setPos puts it. The tick's body carries the hero type and the other two the enemy type, by which
 * contacts are told apart.
 */
#include "pellor/orbek/game64/Obj64Creatures.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/Laser.h"
#include "pellor/orbek/objects/TickGold.h"

namespace vorlax {
namespace {

/// Design pixels per second, each frame.
constexpr double kSteering = 30;
// The share of vertical speed kept each frame without steering: after 10 frames about 35% is left.
constexpr double kDrift = 0.9;
constexpr double kEnemyMass = 999;
/// Design points.
constexpr double kLaserSensorWidth = 10;

}  // namespace

// A negative speed counts as 0, since std::clamp in advanceTime needs its lower limit not to
// exceed the upper.
Obj64Tick::Obj64Tick(double tickSpeed) : _topSpeed(std::max(tickSpeed, 0.0)) {
    const auto picture = add<TickGold>();
    picture->centrePivot();
    picture->scaleToHeight(0.1 * G::stageHeight);

    // The body is a fifth smaller than the picture, so the edges can overlap a column without
    // touching it. Scaling the sprite in reset leaves this radius alone.
    const Shape circle = Shape::circle(0.8 * half(picture->width())).with({.elasticity = 0, .friction = 0});
    _body = make<Body>(BodyType::Dynamic, std::vector{circle});
    _body->cbType = PhysGlobals::CBTYPE_HERO;
    _body->setUserData(PhysicsTypes::BULLET, this);
    _body->setSpace(PhysGlobals::SPACE);
    gameClock().add(this);
}

void Obj64Tick::advanceTime(double) {
    double& speed = _body->velocity.y;
    // Steering adds up frame by frame: at scale 1 and a top speed of 250, a tick at rest reaches
    // 240 in 8 frames and the limit in the ninth. Sideways motion is left to gravity and contacts.
    speed = _direction == STILL
                ? speed * kDrift
                : std::clamp(speed + _direction * kSteering * G::stageScale, -_topSpeed, _topSpeed);
    setPosition(_body->position);
}

void Obj64Tick::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
    _body->velocity = {};
}

Obj64Enemy::Obj64Enemy(Ref<Texture> texture, double radius)
    : _body(make<Body>(BodyType::Dynamic, std::vector{Shape::circle(radius).with(Material::wood())})) {
    touchable = visible = false;
    const auto picture = centredImage(std::move(texture));
    picture->scaleToWidth(2 * radius);
    picture->rotation = toRadians(90);
    addChild(picture);

    _body->statedMass = kEnemyMass;
    _body->allowRotation = false;
    _body->cbType = PhysGlobals::CBTYPE_ENEMY;
    _body->setUserData(PhysicsTypes::ENEMY, this);
    // The body joins no space here, so the bug blocks nothing until show is called.
    gameClock().add(this);
}

void Obj64Enemy::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

void Obj64Enemy::show() {
    visible = true;
    _body->setSpace(PhysGlobals::SPACE);
    // On a mass of 999 an impulse below 1 each way adds less than about 0.001 to the speed.
    _body->applyImpulse({Random::next(), Random::next()});
}

void Obj64Enemy::hide() {
    visible = false;
    _body->leaveSpace();
}

Obj64Bugs::Obj64Bugs(const Ref<Texture>& laser, const Ref<Texture>& glow, const Ref<Texture>& holder) {
    const double sf = G::stageScale;
    touchable = false;
    const double length = 0.6 * G::stageHeight;
    add<Laser>(laser, glow, length, length * laser->height() / laser->width())->y = half(G::stageHeight);

    const Ref<Texture> bugTexture = sheetTexture("bugsAll", "random");
    for (const double seatY : {55 * sf, G::stageHeight - 53 * sf}) {
        const auto seat = centredImage(holder);
        const auto bug = centredImage(bugTexture);
        seat->setScale(0.7 * sf);
        bug->setScale(0.4 * sf);
        bug->rotation = toRadians(-90);
        seat->y = bug->y = seatY;
        addChild(seat);
        addChild(bug);
    }

    // The sensor spans the whole stage height, although the laser is drawn over only 0.6 of it, so
    // the tick cannot slip past at the ends.
    _body =
        make<Body>(BodyType::Kinematic,
                   std::vector{Shape::rectangle({0, 0, kLaserSensorWidth * sf, G::stageHeight}).asSensor()});
    _body->cbType = PhysGlobals::CBTYPE_ENEMY;
    _body->setUserData(PhysicsTypes::ENEMY, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj64Bugs::setPos(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

}  // namespace vorlax
