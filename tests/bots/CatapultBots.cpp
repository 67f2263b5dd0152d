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

    Point ice = expected(0, 0.7);
    ice.y = std::clamp(ice.y, 0.27 * G::stageHeight, 0.73 * G::stageHeight);
    const bool isPatient = ++_framesWaited < 30;
    for (const double offset : {0.0, -0.07, 0.07, -0.14, 0.14}) {
        const Point target = ice + Point{0, offset * G::stageHeight};
        bool isClear = true;
        for (std::size_t bug = 1; bug < now.size() && isPatient; ++bug) {
            isClear = isClear && distanceToWay(expected(bug, 1), base(), target) > 0.09 * G::stageHeight;
        }
        if (!isClear) continue;
        _seen.clear();
        _framesWaited = 0;
        return Point::polar(topSpeed(), (target - base()).angle());
    }
    return {};
}

std::optional<Point> Game12Bot::aim() {
    const auto& ticks = game.catapult().bullets();
    const bool isSettling = std::ranges::any_of(ticks, [&](const auto& tick) {
        const Body& body = *tick->body();
        return tick->fired && body.velocity.length() > 20 * G::scaleFactor && body.velocity.x > 0 &&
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
    // Inside the square a tick keeps 0.92 of its speed each frame, from the frame after it is seen there.
    constexpr double kSlideSeconds = 0.92 / (1 - 0.92) * kFrameSeconds;
    const Rectangle square = game.square();
    const Point start = startFor(velocity);
    const Point entry = start + velocity * ((square.left() - tickRadius() - start.x) / velocity.x);
    const Point rest = entry + velocity * kSlideSeconds;
    const Point latest = rest + velocity * kFrameSeconds;
    double room = std::min(entry.y - square.top(), square.bottom() - entry.y);
    for (double share = 0; share <= 1; share += 1.0 / 32) {
        room = std::min(room, distanceTo(game.blackHole(), entry + (latest - entry) * share) - tickRadius());
    }
    for (const auto& tick : game.catapult().bullets()) {
        if (tick->fired)
            room = std::min(room, distanceToWay(tick->body()->position, entry, rest) - 2 * tickRadius());
    }
    // Of the safe shots, the one that slides farthest leaves most room for the next.
    return std::min(room, 0.3 * tickRadius()) + 0.001 * rest.x / G::scaleFactor;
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
    if (++_framesSinceShot < 30) return {};
    std::optional<Point> shot = game.hasWon() ? aimAtAttacker() : aimAtHole();
    // With no straight way left, trust to a lucky bounce.
    if (!shot && !game.hasWon() && _framesSinceShot > 60) {
        shot = Point::polar(topSpeed(), std::sin(Clock::seconds() * 7) * 0.7);
    }
    if (shot) _framesSinceShot = 0;
    return shot;
}

std::optional<Point> Game14Bot::aimAtAttacker() const {
    for (const auto& attacker : game.attackers()) {
        const Body& body = attacker->body();
        const Point way = body.position - base();
        const bool isComing = body.position.x < game.target().x && std::abs(way.y) < 0.4 * G::stageHeight;
        if (body.space() && isComing) {
            return Point::polar(topSpeed(), (way + body.velocity * (way.length() / topSpeed())).angle());
        }
    }
    return {};
}

std::optional<Point> Game14Bot::aimAtHole() const {
    // The far holes first, while the way to them is open.
    std::optional<Point> best;
    double bestDistance = 0;
    for (double angle = -0.5; angle <= 0.5; angle += 0.004) {
        const Obj14Hole* hole = holeReachedAt(angle);
        if (!hole || hole->stagePosition().x <= bestDistance) continue;
        if (holeReachedAt(angle - 0.003) != hole || holeReachedAt(angle + 0.003) != hole) continue;
        best = Point::polar(topSpeed(), angle);
        bestDistance = hole->stagePosition().x;
    }
    if (!best) return {};
    for (const auto& guard : game.guards()) {
        const Body& body = guard->body();
        const Point ahead = body.position + body.velocity * ((body.position - base()).length() / topSpeed());
        if (distanceToWay(ahead, base(), base() + *best) < guard->radius() + 1.5 * tickRadius()) return {};
    }
    return best;
}

const Obj14Hole* Game14Bot::holeReachedAt(double angle) const {
    const Obj14Hole* first = nullptr;
    double nearest = INFINITY;
    for (const auto& hole : game.target().holes()) {
        const Point place = (hole->stagePosition() - base()).rotated(-angle);
        const double reach = tickRadius() + (hole->bullet() ? tickRadius() : hole->catchRadius());
        if (std::abs(place.y) >= reach) continue;
        const double distance = place.x - std::sqrt(reach * reach - place.y * place.y);
        if (distance < nearest) std::tie(first, nearest) = std::pair(hole.get(), distance);
    }
    return first && !first->bullet() ? first : nullptr;
}

}  // namespace vorlax
