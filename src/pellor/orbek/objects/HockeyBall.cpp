/*
 * Gives the ball the rink's elastic material and relaunches it without spin, up or down at random,
 * with 0.1 across for each 1 of height.
 */
#include "pellor/orbek/objects/HockeyBall.h"

#include "pellor/orbek/objects/HockeyGame.h"

namespace vorlax {
namespace {

constexpr double kRelaunchSlant = 0.1;

}  // namespace

HockeyBall::HockeyBall(double size, double startSpeed, double maxSpeed)
    : Ball(size, startSpeed, maxSpeed, HockeyGame::HOCKEY_MATERIAL) {}

void HockeyBall::addBackToPhysSpace() {
    const double across = kRelaunchSlant * randomSign();
    const double down = randomSign();
    _body->angularVel = 0;
    fire(across, down);
}

}  // namespace vorlax
