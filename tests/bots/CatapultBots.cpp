#include "tests/bots/CatapultBots.h"

#include <algorithm>

namespace vorlax {
namespace {

double distanceTo(const Rectangle& area, Point p) {
    return (p - Point{std::clamp(p.x, area.left(), area.right()), std::clamp(p.y, area.top(), area.bottom())})
        .length();
}

double distanceToWay(Point p, Point from, Point to) {
    const Point along = (p - from).rotated(-(to - from).angle());
    return distanceTo({0, 0, (to - from).length(), 0}, along);
}

double tickRadius() {
    return 0.04 * G::stageHeight;
}

}  // namespace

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
    const bool isPatient = ++_framesWaited < 30;
    for (std::size_t bug = 1; bug < now.size() && isPatient; ++bug) {
        if (std::abs((expected(bug, 1) - base()).rotated(-angle).y) < 0.09 * G::stageHeight) return {};
    }
    _seen.clear();
    _framesWaited = 0;
    return Point::polar(topSpeed(), angle);
}

std::optional<Point> Game12Bot::aim() {
    const auto& ticks = game.catapult().bullets();
    const bool isSettling = std::ranges::any_of(ticks, [&](const auto& tick) {
        const Body& body = *tick->body();
        return tick->fired && body.velocity.length() > 20 && body.velocity.x > 0 &&
               body.position.x < game.square().right();
    });
    if (isSettling || game.hasWon()) return {};

    std::optional<Point> best;
    double bestClearance = -1e9;
    for (double degrees = -16; degrees <= 16; degrees += 1) {
        for (double share = 0.3; share <= 1; share += 0.07) {
            const Point velocity = Point::polar(share * topSpeed(), toRadians(degrees));
            if (const double room = clearance(velocity); room > bestClearance)
                std::tie(best, bestClearance) = std::pair(velocity, room);
        }
    }
    return best;
}

double Game12Bot::clearance(Point velocity) const {
    // Inside the square a tick keeps 0.92 of its speed each frame.
    constexpr double kSlideSeconds = 0.92 / (1 - 0.92) * kFrameSeconds;
    const Rectangle square = game.square();
    const Point start = startFor(velocity);
    const Point entry = start + velocity * ((square.left() - tickRadius() - start.x) / velocity.x);
    const Point rest = entry + velocity * kSlideSeconds;
    double room = std::min({entry.y - square.top(), square.bottom() - entry.y,
                            distanceTo(game.blackHole(), rest) - tickRadius()});
    for (const auto& tick : game.catapult().bullets()) {
        if (tick->fired)
            room = std::min(room, distanceToWay(tick->body()->position, entry, rest) - 2 * tickRadius());
    }
    // Of the safe shots, the one that slides farthest leaves most room for the next.
    return std::min(room, 0.2 * tickRadius()) + 0.001 * rest.x;
}

std::optional<Point> Game13Bot::aim() {
    const Obj13Rocker& wheel = game.rocker();
    for (const double degrees : {0, -12, 12, -24, 24}) {
        const Point landing = Point::polar(wheel.radius() + tickRadius(), toRadians(180 + degrees));
        const Point velocity = Point::polar(topSpeed(), (wheel.position() + landing - base()).angle());
        const double seconds =
            (wheel.position() + landing - startFor(velocity)).length() / topSpeed() + 2 * kFrameSeconds;
        const auto sectionHit = [&](double offset) {
            return wheel.sectionAt(wheel.position() +
                                   landing.rotated(offset - wheel.body().angularVel * seconds));
        };
        const double margin = 0.3 * 2 * kPi / wheel.sections();
        if (sectionHit(-margin) == sectionHit(margin) && wheel.unlitIn(sectionHit(0)) > 0) return velocity;
    }
    return {};
}

std::optional<Point> Game14Bot::aim() {
    if (++_framesSinceShot < 15) return {};
    std::vector<Ref<Obj14Hole>> holes = game.target().holes();
    std::erase_if(holes, [](const auto& hole) { return hole->bullet().get(); });
    // The far holes first, while the way to them is open.
    std::ranges::sort(holes, {}, [](const auto& hole) { return -hole->stagePosition().x; });

    std::optional<Point> shot;
    const double leastGap = _framesSinceShot < 120 ? 0 : -tickRadius();
    for (const auto& hole : holes) {
        if (!shot) shot = aimAtHole(*hole, leastGap);
    }
    for (const auto& attacker : game.attackers()) {
        const Body& body = attacker->body();
        const bool isComing = body.space() && body.position.x < game.target().x &&
                              std::abs(body.position.y - base().y) < 0.4 * G::stageHeight;
        const Point way = body.position - base();
        if (!shot && isComing)
            shot = Point::polar(topSpeed(), (way + body.velocity * (way.length() / topSpeed())).angle());
    }
    // With no straight way left, try one off the wall.
    if (!shot && !holes.empty() && _framesSinceShot > 150)
        shot = Point::polar(topSpeed(), std::sin(Clock::seconds() * 7) * 0.6);
    if (shot) _framesSinceShot = 0;
    return shot;
}

std::optional<Point> Game14Bot::aimAtHole(const Obj14Hole& hole, double leastGap) const {
    const double reach = hole.texture()->width() / 2 + tickRadius();
    for (const double offset : {0.0, -0.45, 0.45, -0.85, 0.85}) {
        const Point passing = hole.stagePosition() + Point{0, offset * reach};
        const Point caught = passing - Point{reach * std::sqrt(1 - offset * offset), 0};
        double gap = 1e9;
        for (const auto& other : game.target().holes()) {
            if (other->bullet())
                gap = std::min(gap, distanceToWay(other->stagePosition(), base(), caught) - 2 * tickRadius());
        }
        for (const auto& guard : game.guards()) {
            const Body& body = guard->body();
            const Point ahead =
                body.position + body.velocity * ((body.position - base()).length() / topSpeed());
            gap = std::min(gap, distanceToWay(ahead, base(), caught) - guard->radius() - 1.5 * tickRadius());
        }
        if (gap > leastGap) return Point::polar(topSpeed(), (passing - base()).angle());
    }
    return {};
}

}  // namespace vorlax
