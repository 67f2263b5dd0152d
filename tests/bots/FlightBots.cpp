#include "tests/bots/FlightBots.h"

#include <algorithm>
#include <cmath>

#include "pellor/math/PLRMath.h"

namespace vorlax {

void Game61Bot::think() {
    const Obj61PushBall& tick = game.currentTick();
    const Point pad = game.pad().position();
    const double reach = game.pad().body().shapes().front().radius + tick.radius();
    // The tick that was in flight has just been fixed where it came to rest.
    if (game.numLanded() > std::ssize(_landed)) _landed.push_back(_lastSeen);
    if (tick.released) {
        _lastSeen = tick.position();
        if (_flight && _lastSeen.x >= pad.x - reach) learnFrom(tick);
        // Bounced back, or stuck short of the pad: waiting for its life to run out would only cost time.
        const bool isStuck = !tick.isMoving() && PLRMath::distance(_lastSeen, pad) > reach;
        if (tick.body().velocity.x < -100 * G::stageScale || isStuck)
            tap(game.resetButton().getBounds(nullptr).centre());
        return;
    }
    if (game.scroll() < -2 * G::stageScale) return;

    const Lane lane = chooseLane(reach);
    const Aim& aim = _aims[lane.side < 0 ? 0 : 1];
    const Point start = startOf(lane.side);
    const double arrivalY = pad.y + lane.side * laneOffset(reach);
    const Point goal{pad.x, arrivalY + aim.dy};
    const double fingerSpeed = speedFor(lane.slide) / aim.speedGain;
    _flight = Flight{lane.side < 0 ? 0 : 1, arrivalY, fingerSpeed};

    down(tick.position());
    slide(fixed(start), 0.25);
    wait(0.25);
    slide(fixed(start + Point::polar(0.8 * fingerSpeed, (goal - start).angle())), 0.8);
    up();
}

/// The tick leaves the finger flatter and faster than the finger moved, by how much depends on the screen,
/// so each lane corrects its aim by its last flight as it reaches the pad.
void Game61Bot::learnFrom(const Obj61PushBall& tick) {
    const Flight flight = *std::exchange(_flight, std::nullopt);
    const double gain = tick.body().velocity.x / flight.fingerSpeed;
    const double miss = flight.arrivalY - tick.y;
    // Far off, a bug knocked it off course.
    if (gain < 0.8 || gain > 1.3 || std::abs(miss) > 0.1 * G::stageHeight) return;
    Aim& aim = _aims[flight.lane];
    aim.dy += miss;
    aim.speedGain = gain;
}

/// Each tick stops deep in the top or the bottom of the pad, or short of the landed ticks in its way, on
/// whichever side leaves it the most room and keeps the drag clear of the waiting ticks.
Game61Bot::Lane Game61Bot::chooseLane(double reach) const {
    const Point pad = game.pad().position();
    const double halfChord = std::sqrt(reach * reach - std::pow(laneOffset(reach), 2));
    const double entry = pad.x - halfChord;
    const double width = 2.2 * game.currentTick().radius();
    Lane best{0, -1};
    bool isBestClear = false;
    for (const double side : {-1.0, 1.0}) {
        Lane lane{side, 1.35 * halfChord};
        for (const Point& landed : _landed) {
            if (std::abs(landed.y - (pad.y + side * laneOffset(reach))) < width)
                lane.slide = std::min(lane.slide, landed.x - width - entry);
        }
        const bool isClear = !meetsWaitingTick(side);
        if (std::pair(isClear, lane.slide) > std::pair(isBestClear, best.slide)) {
            best = lane;
            isBestClear = isClear;
        }
    }
    // Every difficulty keeps the default life of 480 frames off the pad, which a crawling tick would not
    // outlast on the way there.
    constexpr double kLifeSeconds = 480 / kFramesPerSecond;
    best.slide = std::max(best.slide, slideAt(1.4 * entry / kLifeSeconds));
    return best;
}

/// Whether the drag to a lane's start, and from there to where the tick is let go, would knock into one of
/// the ticks that wait, hidden, in the start area; a knock sends the flick astray.
bool Game61Bot::meetsWaitingTick(double side) const {
    const Obj61PushBall& tick = game.currentTick();
    const Point start = startOf(side);
    const Point letGo{150 * G::stageScale + tick.radius(), start.y};
    const auto& ticks = game.ticks();
    return std::any_of(ticks.begin() + game.numLanded() + 1, ticks.end(), [&](const auto& waiting) {
        const Point at = waiting->body().position;
        return std::min(distanceToSegment(at, tick.position(), start), distanceToSegment(at, start, letGo)) <
               2.5 * tick.radius();
    });
}

Point Game61Bot::startOf(double side) {
    return {60 * G::stageScale, G::stageHeight * (0.5 + 0.34 * side)};
}

double Game61Bot::distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point off = point - from;
    const double length = along.length();
    const double share =
        length > 0 ? std::clamp((off.x * along.x + off.y * along.y) / (length * length), 0.0, 1.0) : 0;
    return PLRMath::distance(point, from + along * share);
}

/// The speed at which a tick that reaches the pad comes to rest that far in.
double Game61Bot::speedFor(double slide) const {
    const double friction = std::clamp(game.platformFriction(), 0.5, 0.99);
    return slide * (1 - friction) / friction * kFramesPerSecond;
}

double Game61Bot::slideAt(double speed) const {
    return speed / speedFor(1);
}

double Game61Bot::laneOffset(double reach) {
    return std::min(0.75 * reach, 0.25 * G::stageHeight);
}

void Game64Bot::think() {
    const int wanted = game.touchable() ? wantedDirection() : Obj64Tick::STILL;
    if (wanted == _held) return;
    if (isDown()) up();
    if (wanted != Obj64Tick::STILL)
        down(following(wanted == Obj64Tick::LEFT ? game.upButton() : game.downButton()));
    _held = wanted;
}

int Game64Bot::wantedDirection() const {
    const Body& body = game.tick().body();
    const auto next = std::ranges::find_if(
        game.columns(), [&](const auto& column) { return column.pieceX() > body.position.x; });
    if (next == game.columns().end()) return Obj64Tick::STILL;
    // Let go early enough to drift into the gap.
    const double miss = next->gapCentre() - (body.position.y + 0.12 * body.velocity.y);
    if (std::abs(miss) < 0.04 * G::stageHeight) return Obj64Tick::STILL;
    return miss < 0 ? Obj64Tick::LEFT : Obj64Tick::RIGHT;
}

}  // namespace vorlax
