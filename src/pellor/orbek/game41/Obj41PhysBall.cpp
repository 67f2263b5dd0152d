/*
 * Moves round bodies about the stage and parts those that overlap. push() changes speeds alone,
 * and update() later turns speed into movement, so a body that is not updated acts as a fixed
 * obstacle.
 */
#include "pellor/orbek/game41/Obj41PhysBall.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

/// Design pixels.
constexpr double kWallInset = 22;

// The 0.1 gives a ball some speed even on a draw of 0; draws above MAX_VEL are cut down by
// drift().
double randomSpeed() {
    const double speed = (0.1 + Random::next()) * G::stageScale;
    return Random::below(2) ? speed : -speed;
}

// The speed is limited before the step. With a margin of 50, a place of 50.2 and a speed of -0.5,
// the step would reach 49.7, so the ball stops at 50 and its speed becomes 0.5.
void drift(double& place, double& speed, double margin, double stageSize) {
    const double fastest = Obj41PhysBall::MAX_VEL * G::stageScale;
    speed = std::clamp(speed, -fastest, fastest);
    const double unhindered = place + speed;
    place = std::min(std::max(unhindered, margin), stageSize - margin);
    if (place != unhindered) speed = -speed;
}

}  // namespace

Obj41PhysBall::Obj41PhysBall(Ref<Texture> texture, Point centre)
    : _picture(centredImage(std::move(texture))), _diameter(_picture->width()) {
    addChild(_picture);
    setPosition(centre);
}

void Obj41PhysBall::setupBall() {
    recordPosition();
    velocity = {randomSpeed(), randomSpeed()};
    ballStatus = BALL_FLOATING;
}

void Obj41PhysBall::onRelease() {
    // Relies on recordPosition() having been called during the drag, or the whole distance since
    // the last record becomes the speed.
    velocity = position() - _previous;
    ballStatus = BALL_FLOATING;
}

void Obj41PhysBall::update() {
    const double margin = kWallInset * G::stageScale + radius();
    drift(x, velocity.x, margin, G::stageWidth);
    drift(y, velocity.y, margin, G::stageHeight);
}

void Obj41PhysBall::push(Obj41PhysBall& other) {
    const Point away = position() - other.position();
    const double distance = away.length();
    const double reach = std::trunc(radius() + other.radius());
    // Equal centres give no direction to push in, and would divide by zero below.
    if (distance >= reach || distance == 0) return;
    // The shove grows with the square of the overlap: with a reach of 60 and a distance of 30,
    // depth is 0.5 and the shove 0.25 design pixels a frame.
    const double depth = (reach - distance) / reach;
    const Point shove = away / distance * (depth * depth * G::stageScale);
    velocity = velocity + shove;
    other.velocity = other.velocity - shove;
}

}  // namespace vorlax
