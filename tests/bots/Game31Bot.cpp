#include "tests/bots/Game31Bot.h"

#include <algorithm>

namespace vorlax {
namespace {

/// As the game eases the cog after a move of the finger.
constexpr int kTurnFrames = 30;
/// From a decision to the move of the finger that carries it out.
constexpr double kReactionSeconds = 0.15;
/// The frames of that wait; the finger moves in the one after.
constexpr int kReactionFrames = 9;
constexpr int kLookAheadFrames = 120;
constexpr int kTargets = 72;
/// A lit lamp that the ball would reach sooner than this can no longer be saved by a later move.
constexpr int kTooLateFrames = 40;
/// Of the ball's radius: how near a lit lamp may come.
constexpr double kMargin = 0.25;

double quadOut(double progress) {
    const double left = 1 - std::clamp(progress, 0.0, 1.0);
    return 1 - left * left;
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Turns `step` back from a surface that faces `outwards`, if it heads into it.
void reflect(Point& step, Point outwards) {
    const double inwards = dot(step, outwards);
    if (inwards < 0) step = step - outwards * (2 * inwards);
}

/// From a point outside a convex outline to its nearest point; and the way from there to the point.
double gapToOutline(Point point, const std::vector<Point>& corners, Point* outwards) {
    double nearest = INFINITY;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point side = corners[(i + 1) % corners.size()] - a;
        const double along = std::clamp(dot(point - a, side) / dot(side, side), 0.0, 1.0);
        const Point off = point - (a + side * along);
        const double distance = off.length();
        if (distance < nearest) {
            nearest = distance;
            if (outwards && distance > 0) *outwards = off / distance;
        }
    }
    return nearest;
}

/// Of a turn that has the ball put a lit lamp out in that many frames.
double litHitCost(int frame) {
    if (frame < kTooLateFrames) return 1e6 - frame;
    return 1000 + 500.0 * (kLookAheadFrames - frame) / (kLookAheadFrames - kTooLateFrames);
}

}  // namespace

double Game31Bot::Turn::rotationAt(std::int64_t frame) const {
    return from + by * quadOut(static_cast<double>(frame - startFrame) / kTurnFrames);
}

void Game31Bot::think() {
    const Obj31Platform& cog = game.platform();
    const auto fingerAt = [&cog](double angle) {
        return cog.position() + Point::polar(cog.radius() / 2, angle);
    };
    if (!isDown()) {
        down(fingerAt(0));
        return wait(0.05);
    }
    if (!std::exchange(_hasGrip, true)) {
        _grip = cog.body()->rotation;
        _turn = {_grip, 0, Clock::frame()};
        measure();
    }

    std::optional<double> best;
    double leastCost = costOf(rotations({}));
    const double from = _turn.rotationAt(Clock::frame() + kReactionFrames);
    for (int i = 0; i < kTargets; ++i) {
        const double by = std::remainder(2 * kPi * i / kTargets, 2 * kPi);
        // Of two turns as good, the smaller.
        const double cost = costOf(rotations(from + by)) + 5 * std::abs(by);
        if (cost < leastCost) std::tie(best, leastCost) = std::pair(from + by, cost);
    }
    wait(kReactionSeconds);
    if (!best) return;
    move([this, target = *best, fingerAt] {
        _turn = turnFrom(target, Clock::frame());
        return fingerAt(target - _grip);
    });
}

void Game31Bot::measure() {
    _hole = INFINITY;
    for (const auto& piece : game.platform().body()->shapes()) {
        for (const Point& corner : piece.vertices) _hole = std::min(_hole, corner.length());
    }
    _lampCorners = game.lights().front()->body().shapes().front().vertices;
    Point middle;
    for (const Point& corner : _lampCorners)
        middle = middle + corner / static_cast<double>(_lampCorners.size());
    _lampDistance = middle.length();
    for (const Point& corner : _lampCorners) _lampRadius = std::max(_lampRadius, (corner - middle).length());
}

Game31Bot::Turn Game31Bot::turnFrom(double target, std::int64_t moveFrame) const {
    // The new ease first ticks in the next frame, just after the old one has, and starts from there.
    const double from = _turn.rotationAt(moveFrame + 1);
    return {from, std::remainder(target - from, 2 * kPi), moveFrame};
}

std::vector<double> Game31Bot::rotations(std::optional<double> target) const {
    const std::int64_t now = Clock::frame();
    const std::int64_t moveFrame = now + kReactionFrames;
    const Turn next = target ? turnFrom(*target, moveFrame) : _turn;
    std::vector<double> all;
    for (std::int64_t frame = now + 1; frame <= now + kLookAheadFrames; ++frame) {
        all.push_back((frame <= moveFrame ? _turn : next).rotationAt(frame));
    }
    return all;
}

double Game31Bot::costOf(const std::vector<double>& rotations) const {
    const Point centre = game.platform().body()->position;
    const Body& ballBody = game.ball().body();
    Flight ball{ballBody.position - centre, ballBody.velocity * kFrameSeconds};
    const Body& bugBody = game.enemy().body();
    const bool bugIsOut = game.enemy().visible && bugBody.space();
    Flight bug{bugBody.position - centre, bugBody.velocity * kFrameSeconds};
    // It circles the centre.
    const double bugTurn = cross(bug.at, bug.step) / std::max(dot(bug.at, bug.at), 1.0);

    const double size = game.platform().radius();
    Outlook outlook{.clearance = 0.5 * size, .nearestDark = 2 * size};
    for (const auto& light : game.lights()) {
        outlook.lit.push_back(light->isActive());
        outlook.touching.push_back(gapToLamp(ball.at, light->startRotation() + rotations.front(), nullptr) <
                                   kMargin * game.ball().radius());
    }
    double lastRotation = rotations.front();
    for (std::size_t frame = 0; frame < rotations.size(); ++frame) {
        ball.at = ball.at + ball.step;
        bounceOffRim(ball, rotations[frame]);
        if (bugIsOut) {
            bug = {bug.at.rotated(bugTurn), bug.step.rotated(bugTurn)};
            bounceOffBug(ball, bug);
        }
        if (!meetLamps(outlook, ball, rotations[frame], lastRotation, static_cast<int>(frame))) {
            return outlook.cost;
        }
        lastRotation = rotations[frame];
    }
    constexpr double kNoHit = 1000;
    if (std::ranges::find(outlook.lit, false) != outlook.lit.end()) {
        return outlook.cost + kNoHit + 100 * outlook.nearestDark / size;
    }
    // How far from the middle the ball's path passes: the further, the longer its runs among the lamps.
    const double aside = std::abs(cross(ball.at, ball.step)) / ball.step.length();
    return outlook.cost + kNoHit - 100 * outlook.clearance / size + 50 * aside / _hole;
}

void Game31Bot::bounceOffRim(Flight& ball, double rotation) const {
    if (ball.at.length() + game.ball().radius() < _hole) return;
    Point outwards;
    if (gapToRim(ball.at, rotation, &outwards) < 0) reflect(ball.step, outwards);
}

void Game31Bot::bounceOffBug(Flight& ball, const Flight& bug) const {
    const Point off = ball.at - bug.at;
    const double gap = off.length();
    if (gap >= game.ball().radius() + game.enemy().radius() || gap == 0) return;
    const Point normal = off / gap;
    const double closing = dot(ball.step - bug.step, normal);
    if (closing >= 0) return;
    // Ball and bug weigh about the same: the ball takes the bug's speed along the line between them, and then
    // its own speed again.
    const double speed = ball.step.length();
    ball.step = ball.step - normal * closing;
    ball.step = ball.step * (speed / std::max(ball.step.length(), 1e-9));
}

bool Game31Bot::meetLamps(Outlook& outlook, Flight& ball, double rotation, double lastRotation,
                          int frame) const {
    const double ballRadius = game.ball().radius();
    const double margin = kMargin * ballRadius;
    // A quick turn carries a lamp far between frames, so lit lamps are looked at in smaller steps.
    const int parts = std::max(
        1, toInt32(std::ceil(std::abs(rotation - lastRotation) * _lampDistance / (0.5 * ballRadius))));
    const auto& lights = game.lights();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const auto roughGap = [&](double angle) {
            return (ball.at - Point::polar(_lampDistance, angle)).length() - _lampRadius - ballRadius;
        };
        if (!outlook.lit[i]) {
            const double angle = lights[i]->startRotation() + rotation;
            outlook.nearestDark = std::min(outlook.nearestDark, roughGap(angle));
            Point outwards;
            if (roughGap(angle) > 0 || gapToLamp(ball.at, angle, &outwards) > 0) continue;
            reflect(ball.step, outwards);
            outlook.lit[i] = outlook.touching[i] = true;
            outlook.cost -= 2000 - 10.0 * frame;
            continue;
        }
        for (int part = 1; part <= parts; ++part) {
            const double angle =
                lights[i]->startRotation() + std::lerp(lastRotation, rotation, 1.0 * part / parts);
            const double rough = roughGap(angle);
            const double gap = rough > margin ? rough : gapToLamp(ball.at, angle, nullptr);
            if (gap < margin && !outlook.touching[i]) {
                outlook.cost += litHitCost(frame);
                return false;
            }
            if (gap >= margin && part == parts) outlook.touching[i] = false;
            outlook.clearance = std::min(outlook.clearance, gap);
        }
    }
    return true;
}

double Game31Bot::gapToLamp(Point ball, double angle, Point* outwards) const {
    const double gap = gapToOutline(ball.rotated(-angle), _lampCorners, outwards) - game.ball().radius();
    if (outwards) *outwards = outwards->rotated(angle);
    return gap;
}

double Game31Bot::gapToRim(Point ball, double rotation, Point* outwards) const {
    const Point local = ball.rotated(-rotation);
    double nearest = INFINITY;
    for (const auto& piece : game.platform().body()->shapes()) {
        Point away;
        const double distance = gapToOutline(local, piece.vertices, &away);
        if (distance < nearest) std::tie(nearest, *outwards) = std::pair(distance, away.rotated(rotation));
    }
    return nearest - game.ball().radius();
}

}  // namespace vorlax
