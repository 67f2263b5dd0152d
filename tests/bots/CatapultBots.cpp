#include "tests/bots/CatapultBots.h"

#include <algorithm>

namespace vorlax {

std::optional<Point> Game11Bot::aim() {
    std::vector<Point> now{game.ice().position()};
    for (const auto& bug : game.enemies()) now.push_back(bug->position());
    const std::vector<Point> before = std::exchange(_seen, now);
    if (before.empty()) return {};
    const auto expected = [&](std::size_t i, double share) {
        const double seconds = (now[i] - base()).length() / topSpeed();
        return now[i] + (now[i] - before[i]) * (share * seconds * kFramesPerSecond);
    };

    Point target = expected(0, 0.7);
    target.y = std::clamp(target.y, 0.27 * G::stageHeight, 0.73 * G::stageHeight);
    const double angle = (target - base()).angle();
    for (std::size_t bug = 1; bug < now.size(); ++bug) {
        if (std::abs((expected(bug, 1) - base()).rotated(-angle).y) < 0.09 * G::stageHeight) return {};
    }
    _seen.clear();
    return Point::polar(topSpeed(), angle);
}

}  // namespace vorlax
