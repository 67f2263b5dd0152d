/*
 * Chooses launch velocities for the catapult games by working out where things will be when a tick
 * arrives. `CatapultBot::think` calls `aim` while a tick is held back: a velocity is pulled and
 * let go, and an empty answer means another look on the next frame, so counters and remembered
 * places here go by looks. Candidates are tried against predicted positions, and those that are
 * blocked or too close are dropped. The shapes in the way are reduced to distances from a point to
 * a rectangle or a line segment.
 */
#include "tests/bots/CatapultBots.h"

#include <algorithm>
#include <map>

namespace vorlax {
namespace {

// Zero inside the area, otherwise the distance to its nearest edge or corner: for an area from 0
// to 10 both ways, the point (13, 14) gives 5.
double distanceTo(const Rectangle& area, Point p) {
    return (p - Point{std::clamp(p.x, area.left(), area.right()), std::clamp(p.y, area.top(), area.bottom())})
        .length();
}

// Turns the way onto the x axis and treats it as a rectangle without height, so a point past
// either end is measured to that end, not to the endless line.
double distanceToWay(Point p, Point from, Point to) {
    const Point along = (p - from).rotated(-(to - from).angle());
    return distanceTo({0, 0, (to - from).length(), 0}, along);
}

/// Where a guard's body will be in each of the coming frames: its anchor goes round, turning back past the
/// orbit's limits with the bug's eased reversal, and the body follows some frames behind on its spring.
std::vector<Point> guardPath(const Enemy& guard, int frames) {
    constexpr int kLagFrames = 5;
    constexpr double kReversalFrames = 0.5 * kFramesPerSecond;
    const auto ease = [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); };
    Enemy::Orbit orbit = *guard.orbit();
    double velocity = guard.rotationVelocity;
    // How far the last reversal, from the other way to this one, has come.
    const double eased = std::clamp((velocity + orbit.speed) / (2 * orbit.speed), 0.0, 1.0);
    // Undoes `ease` to find how far the turn has come: with speed 2 and velocity 1, `eased` is
    // 0.75 and `turned` about 0.65.
    double turned = eased < 0.5 ? std::sqrt(eased / 2) : 1 - std::sqrt((1 - eased) / 2);
    double turnedFrom = -orbit.speed;

    std::vector<Point> path;
    // Goes back five frames at the present velocity, so entry 0 stands for the body now and the
    // anchor's present angle comes only at entry 5.
    double angle = orbit.angle - kLagFrames * velocity;
    for (int frame = -kLagFrames; frame < frames - kLagFrames; ++frame) {
        path.push_back(orbit.pivot + Point::polar(orbit.distance, toRadians(angle)));
        const bool isAhead = frame >= 0;
        // The sign of the speed is tested too, or the orbit would flip again on each frame in
        // which the eased turn still carries the angle past the limit.
        if (isAhead &&
            ((angle > orbit.maxAngle && orbit.speed > 0) || (angle < orbit.minAngle && orbit.speed < 0))) {
            orbit.speed = -orbit.speed;
            // The new turn starts from the velocity reached so far, which may be short of full
            // speed, so the velocity makes no jump.
            std::tie(turned, turnedFrom) = std::pair(0.0, velocity);
        }
        angle += velocity;
        if (isAhead && turned < 1) {
            turned = std::min(turned + 1 / kReversalFrames, 1.0);
            velocity = turnedFrom + (orbit.speed - turnedFrom) * ease(turned);
        }
    }
    return path;
}

}  // namespace

// While it gives no shot it is asked again each frame, so `_seen` is one frame old and the
// differences serve as speeds; the first look only fills it. Entry 0 is the ice, the others are
// the bugs.
std::optional<Point> Game11Bot::aim() {
    std::vector<Point> now{game.ice().position()};
    for (const auto& bug : game.enemies()) now.push_back(bug->position());
    const std::vector<Point> before = std::exchange(_seen, now);
    if (before.empty()) return {};
    // Moves a thing on by the time a tick needs to reach its present place: at 2 units a frame and
    // half a second away, a share of 0.7 adds 42.
    const auto expected = [&](std::size_t i, double share) {
        const double seconds = (now[i] - base()).length() / topSpeed();
        return now[i] + (now[i] - before[i]) * (share * seconds * kFramesPerSecond);
    };

    Point ice = expected(0, 0.7);
    ice.y = std::clamp(ice.y, 0.27 * G::stageHeight, 0.73 * G::stageHeight);
    // From the 30th look on the bugs no longer count, so the first offset, straight at the ice, is
    // taken at once.
    const bool isPatient = ++_framesWaited < 30;
    for (const double offset : {0.0, -0.07, 0.07, -0.14, 0.14}) {
        const Point target = ice + Point{0, offset * G::stageHeight};
        bool isClear = true;
        for (std::size_t bug = 1; bug < now.size() && isPatient; ++bug) {
            isClear = isClear && distanceToWay(expected(bug, 1), base(), target) > 0.09 * G::stageHeight;
        }
        if (!isClear) continue;
        // By the next tick these places would be many frames old and give a false speed.
        _seen.clear();
        _framesWaited = 0;
        return Point::polar(topSpeed(), (target - base()).angle());
    }
    return {};
}

// Waits for the ticks to settle, judges the last shot by whether more are held, then tries a grid
// of angles and speeds. The best is taken even when its clearance is negative, so a crowded square
// does not stop the bot.
std::optional<Point> Game12Bot::aim() {
    const auto& ticks = game.catapult().bullets();
    const bool isSettling = std::ranges::any_of(ticks, [&](const auto& tick) {
        const Body& body = *tick->body();
        return tick->fired && body.velocity.length() > 20 * G::stageScale && body.velocity.x > 0 &&
               body.position.x < game.square().right();
    });
    if (isSettling || game.hasWon()) return {};
    // A shot that left no more ticks in the square than before, and those like it, wait until one does.
    if (_lastShot) {
        if (game.held() > _heldBeforeShot) {
            _failedShots.clear();
        } else {
            _failedShots.push_back(*_lastShot);
        }
        _lastShot.reset();
    }
    // The tolerance is wider than a step of the grid, 1 degree and 0.07 of top speed, so the
    // neighbours of a failed shot are left out too.
    const auto hasFailed = [&](Point velocity) {
        return std::ranges::any_of(_failedShots, [&](Point failed) {
            return std::abs(toDegrees(velocity.angle() - failed.angle())) < 1.5 &&
                   std::abs(velocity.length() - failed.length()) < 0.1 * topSpeed();
        });
    };

    std::optional<Point> best;
    double bestClearance = -1e9;
    for (double degrees = -16; degrees <= 16; degrees += 1) {
        for (double share = 0.3; share <= 1; share += 0.07) {
            const Point velocity = Point::polar(share * topSpeed(), toRadians(degrees));
            if (hasFailed(velocity)) continue;
            if (const double room = clearance(velocity); room > bestClearance)
                std::tie(best, bestClearance) = std::pair(velocity, room);
        }
    }
    // Once the whole grid has failed, this look gives no shot and the next one starts with an
    // empty list.
    if (!best) _failedShots.clear();
    _lastShot = best;
    _heldBeforeShot = game.held();
    return best;
}

// The slide adds up to 11.5 frames at entry speed, so a tick entering at 10 units a frame goes 115
// further. Room counts only up to 0.3 of a tick's radius; beyond that the x of the resting place
// decides.
double Game12Bot::clearance(Point velocity) const {
    // Inside the square a tick keeps 0.92 of its speed each frame, from the frame after it is seen there.
    constexpr double kSlideSeconds = 0.92 / (1 - 0.92) * kFrameSeconds;
    const Rectangle square = game.square();
    const Point start = startFor(velocity);
    // The tick's centre as its rim touches the square's left edge. This needs a positive
    // `velocity.x`, which angles within 16 degrees ensure.
    const Point entry = start + velocity * ((square.left() - tickRadius() - start.x) / velocity.x);
    const Point rest = entry + velocity * kSlideSeconds;
    const Point latest = rest + velocity * kFrameSeconds;
    double room = std::min(entry.y - square.top(), square.bottom() - entry.y);
    // Steps of 1/32 are exact in binary, so the last sample falls on `latest` itself, one
    // full-speed frame beyond the resting place.
    for (double share = 0; share <= 1; share += 1.0 / 32) {
        room = std::min(room, distanceTo(game.blackHole(), entry + (latest - entry) * share) - tickRadius());
    }
    for (const auto& tick : game.catapult().bullets()) {
        if (tick->fired)
            room = std::min(room, distanceToWay(tick->body()->position, entry, rest) - 2 * tickRadius());
    }
    // Of the safe shots, the one that slides farthest leaves most room for the next.
    return std::min(room, 0.3 * tickRadius()) + 0.001 * rest.x / G::stageScale;
}

std::optional<Point> Game13Bot::aim() {
    const Obj13Rocker& wheel = game.rocker();
    for (const double degrees : {0, -12, 12, -24, 24}) {
        const Point landing = Point::polar(wheel.radius() + tickRadius(), toRadians(180 + degrees));
        const Point velocity = Point::polar(topSpeed(), (wheel.position() + landing - base()).angle());
        const double seconds =
            (wheel.position() + landing - startFor(velocity)).length() / topSpeed() + 2 * kFrameSeconds;
        // Turns the landing point back by as much as the wheel turns during the flight, to find
        // the section that will be there then: 1 radian a second over half a second looks 0.5
        // radians back.
        const auto sectionHit = [&](double offset) {
            return wheel.sectionAt(wheel.position() +
                                   landing.rotated(offset - wheel.body().angularVel * seconds));
        };
        // Both ends of the margin must lie in one section: with 6 sections of 60 degrees, the hit
        // keeps at least 18 degrees from a border.
        const double margin = 0.3 * 2 * kPi / wheel.sections();
        if (sectionHit(-margin) == sectionHit(margin) && wheel.unlitIn(sectionHit(0)) > 0) return velocity;
    }
    return {};
}

std::optional<Point> Game14Bot::aim() {
    // Counts looks, not frames: the time spent loading and pressing is left out, and the first 29
    // looks after a shot give nothing.
    if (++_framesSinceShot < 30) return {};
    std::optional<Point> shot = game.hasWon() ? aimAtAttacker() : aimAtHole();
    // With no straight way left, a shot off the top or the bottom wall, or failing that, unless one only
    // waits for a guard to pass, a lucky bounce.
    if (!shot && !game.hasWon() && _framesSinceShot > 60 && !isAnyHoleInReach()) {
        bool isBankGuarded = false;
        shot = bankShot(isBankGuarded);
        if (!shot && !isBankGuarded) shot = luckyShot();
    }
    if (shot) _framesSinceShot = 0;
    return shot;
}

std::optional<Point> Game14Bot::luckyShot() const {
    // The angle swings with the clock between -0.7 and 0.7 radians, about once in 0.9 s, so a
    // guarded try is followed by a different one.
    const Point shot = Point::polar(topSpeed(), std::sin(Clock::seconds() * 7) * 0.7);
    const Point start = startFor(shot);
    if (isGuarded(start, start + shot * ((game.target().position() - start).length() / topSpeed())))
        return {};
    return shot;
}

std::optional<Point> Game14Bot::aimAtAttacker() const {
    for (const auto& attacker : game.attackers()) {
        const Body& body = attacker->body();
        const Point way = body.position - base();
        const bool isComing = body.position.x < game.target().x && std::abs(way.y) < 0.4 * G::stageHeight;
        if (body.space() && isComing) {
            // Leads by the time a tick needs to the attacker's present place: 300 away at 600 a
            // second, an attacker moving at 100 a second is led by 50.
            return Point::polar(topSpeed(), (way + body.velocity * (way.length() / topSpeed())).angle());
        }
    }
    return {};
}

std::vector<std::pair<const Obj14Hole*, double>> Game14Bot::holesInReach(const Obj14Hole* filled) const {
    constexpr double kStep = 0.004;
    const auto caughtAt = [&](double angle) {
        const auto [hole, distance] = firstHoleOnWay(base(), angle, filled);
        return hole && !hole->bullet() && hole != filled ? hole : nullptr;
    };
    // For each hole, the middle of the widest run of angles at which a straight shot drops in, with a little
    // to spare.
    std::map<const Obj14Hole*, std::pair<double, double>> widest;
    const Obj14Hole* running = nullptr;
    double runStart = 0;
    // The one pass beyond 0.5 finds no hole, which closes a run still open at the end of the
    // range.
    for (double angle = -0.5; angle <= 0.5 + kStep; angle += kStep) {
        const Obj14Hole* hole = angle > 0.5 ? nullptr : caughtAt(angle);
        // Both neighbours, 0.003 radians off, must drop into the same hole, which trims the edges
        // of a run.
        if (hole && (caughtAt(angle - 0.75 * kStep) != hole || caughtAt(angle + 0.75 * kStep) != hole))
            hole = nullptr;
        if (hole == running) continue;
        if (running) {
            // Leaves an earlier run of the same hole in place, to be replaced only by a wider one.
            // Runs parted by a blocker are never joined, as their common middle could be the
            // blocked angle.
            auto [best, isNew] = widest.try_emplace(running, runStart, angle - kStep);
            if (angle - kStep - runStart > best->second.second - best->second.first)
                best->second = {runStart, angle - kStep};
        }
        std::tie(running, runStart) = std::pair(hole, angle);
    }
    std::vector<std::pair<const Obj14Hole*, double>> inReach;
    for (const auto& [hole, run] : widest) inReach.emplace_back(hole, (run.first + run.second) / 2);
    return inReach;
}

bool Game14Bot::isAnyHoleInReach() const {
    return !holesInReach().empty();
}

bool Game14Bot::isGuarded(Point from, Point to, double secondsBefore, std::optional<double> speed) const {
    // A third of a tick's radius to spare beyond touching.
    constexpr double kSpareTicks = 4.0 / 3;
    const double pace = speed.value_or(topSpeed());
    const double length = (to - from).length();
    // The tick is let go, and sets off, within a frame of the decision.
    const int frames = toInt32(std::ceil((secondsBefore + length / pace) * kFramesPerSecond));
    return std::ranges::any_of(game.guards(), [&](const auto& guard) {
        // `guardPath` reads the orbit unchecked, so a guard without one has to be left out first.
        if (!guard->body().space() || !guard->orbit()) return false;
        // One entry more than `frames`, because the loop reads `path[frames]` too.
        const std::vector<Point> path = guardPath(*guard, frames + 1);
        for (int frame = 0; frame <= frames; ++frame) {
            // Negative until the tick reaches `from`: with half a second flown before, the first
            // 30 frames are skipped.
            const double along = (frame * kFrameSeconds - secondsBefore) * pace;
            if (along < 0 || along > length) continue;
            const Point tick = from + (to - from) * (along / length);
            if ((tick - path[frame]).length() < guard->radius() + kSpareTicks * tickRadius()) return true;
        }
        return false;
    });
}

std::optional<Point> Game14Bot::aimAtHole() const {
    auto inReach = holesInReach();
    // The far holes first, and none that would stand in the way of another.
    std::ranges::sort(inReach, std::greater{},
                      [](const auto& each) { return each.first->stagePosition().x; });
    for (const auto& [hole, angle] : inReach) {
        const Point shot = Point::polar(topSpeed(), angle);
        const Point start = startFor(shot);
        if (isGuarded(start, start + Point::polar((hole->stagePosition() - start).length(), angle))) continue;
        // Filling a hole should cost only that hole: if 4 are in reach and 2 would remain, 2 + 1 <
        // 4 shows that it blocks another. From the 120th look on it is taken all the same.
        const bool isInTheWay = _framesSinceShot < 120 && holesInReach(hole).size() + 1 < inReach.size();
        if (!isInTheWay) return shot;
    }
    return {};
}

std::optional<Point> Game14Bot::bankShot(bool& isGuardedNow) const {
    const Body* wall = nullptr;
    for (const auto& body : PhysGlobals::SPACE->bodies()) {
        if (body->cbType == PhysGlobals::CBTYPE_WALL) wall = body.get();
    }
    if (!wall) return {};
    // Where a tick's centre meets the wall above or below the point.
    const auto wallAt = [&](double x, bool isTop) {
        // Of several edges the one nearest the middle of the stage counts, as a tick meets it
        // first. With no edge at x the result stays infinite.
        double edge = isTop ? -INFINITY : INFINITY;
        for (const auto& shape : wall->shapes()) {
            const auto& corners = shape.vertices;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point a = wall->position + corners[i],
                            b = wall->position + corners[(i + 1) % corners.size()];
                // Leaves out edges wholly to one side of x, and upright ones, which would divide
                // by zero below.
                if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
                const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                if (isTop && y < 0.5 * G::stageHeight) edge = std::max(edge, y);
                if (!isTop && y > 0.5 * G::stageHeight) edge = std::min(edge, y);
            }
        }
        return isTop ? edge + tickRadius() : edge - tickRadius();
    };

    std::optional<Point> best;
    double bestMiss = INFINITY;
    for (const bool isTop : {true, false}) {
        for (double spread = 0.2; spread <= 1.2; spread += 0.004) {
            const Point velocity = Point::polar(topSpeed(), isTop ? -spread : spread);
            const Point start = startFor(velocity);
            Point bounce = start;
            // The wall's height depends on x, and x on the height, so three rounds close in on the
            // meeting point.
            for (int pass = 0; pass < 3; ++pass)
                bounce = start + velocity * ((wallAt(bounce.x, isTop) - start.y) / velocity.y);
            // `bounced` takes the wall as level, so spots where its height differs by more than 1
            // across a tick's width are left out.
            if (std::abs(wallAt(bounce.x - tickRadius(), isTop) - wallAt(bounce.x + tickRadius(), isTop)) > 1)
                continue;
            if (firstHoleOnWay(start, velocity.angle()).distance < (bounce - start).length()) continue;
            const Point away = bounced(velocity);
            const auto [hole, distance] = firstHoleOnWay(bounce, away.angle());
            if (!hole || hole->bullet()) continue;
            const double miss = std::abs((hole->stagePosition() - bounce).rotated(-away.angle()).y);
            // Comes before the guard test, so that `isGuardedNow` speaks only of shots that would
            // have beaten the best so far.
            if (miss >= bestMiss) continue;
            if (isGuarded(start, bounce) ||
                isGuarded(bounce, hole->stagePosition(), (bounce - start).length() / topSpeed(),
                          away.length())) {
                isGuardedNow = true;
                continue;
            }
            std::tie(best, bestMiss) = std::pair(velocity, miss);
        }
    }
    return best;
}

Point Game14Bot::bounced(Point velocity) {
    // The wall gives back 0.8 of the speed across it, and its grip sets the tick rolling, which costs a third
    // of the speed along it unless the grip is too short.
    constexpr double kElasticity = 0.8, kFriction = 1;
    const double along = std::abs(velocity.x), across = std::abs(velocity.y);
    // For (300, 400) the grip suffices and the result is (200, -320); for (900, 100) it is too
    // short, and 900 - 180 leaves (720, -80).
    const double slowed = std::max(along - kFriction * (1 + kElasticity) * across, along * 2 / 3);
    return {std::copysign(slowed, velocity.x), -kElasticity * velocity.y};
}

Game14Bot::OnWay Game14Bot::firstHoleOnWay(Point from, double angle, const Obj14Hole* filled) const {
    // With no hole on the way the distance stays infinite, so `bankShot` can compare it without a
    // check.
    OnWay first{nullptr, INFINITY};
    for (const auto& hole : game.target().holes()) {
        const Point place = (hole->stagePosition() - from).rotated(-angle);
        const bool isFilled = hole->bullet() || hole.get() == filled;
        // A filled hole is met as a tick, two radii from centre to centre, so it blocks the holes
        // behind it.
        const double reach = tickRadius() + (isFilled ? tickRadius() : hole->catchRadius());
        if (std::abs(place.y) >= reach || place.x < 0) continue;
        // Where the tick's centre first comes within reach: with a reach of 5, a hole 20 along and
        // 3 to the side gives 20 - 4 = 16.
        const double distance = place.x - std::sqrt(reach * reach - place.y * place.y);
        if (distance < first.distance) first = {hole.get(), distance};
    }
    return first;
}

}  // namespace vorlax
