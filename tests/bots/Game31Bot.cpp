#include "tests/bots/Game31Bot.h"

#include <algorithm>

namespace vorlax {

void Game31Bot::think() {
    const Obj31Platform& cog = game.platform();
    const auto fingerAt = [&](double angle) {
        return cog.position() + Point::polar(cog.radius() / 2, angle);
    };
    if (!isDown()) {
        down(fingerAt(0));
        return wait(0.05);
    }
    if (!std::exchange(_hasGrip, true)) _grip = cog.body()->rotation;

    const Point heading = game.ball().body().velocity;
    if ((heading - _heading).length() < 5) return;
    _heading = heading;
    wait(0.15);
    move([=, this] { return fingerAt(bestRotation() - _grip); });
}

double Game31Bot::arrivalAngle() const {
    const Body& ball = game.ball().body();
    const double heading = ball.velocity.angle();
    const double aside = (ball.position - game.platform().position()).rotated(-heading).y;
    return heading + std::asin(std::clamp(aside / (0.8 * game.platform().radius()), -1.0, 1.0));
}

double Game31Bot::bestRotation() const {
    const double now = game.platform().body()->rotation;
    const double toGap = kPi / static_cast<double>(game.lights().size());
    double best = now;
    double leastCost = INFINITY;
    for (const auto& light : game.lights()) {
        const double rotation = arrivalAngle() - light->startRotation() - (light->isActive() ? toGap : 0);
        const double cost =
            std::abs(std::remainder(rotation - now, 2 * kPi)) + (light->isActive() ? 2 * kPi : 0);
        if (cost < leastCost) std::tie(best, leastCost) = std::pair(rotation, cost);
    }
    return best;
}

}  // namespace vorlax
