#include "tests/bots/FlightBots.h"

#include <algorithm>

namespace vorlax {

void Game61Bot::think() {
    const Obj61PushBall& tick = game.currentTick();
    if (tick.released) {
        if (tick.body().velocity.x < -100) tap(game.resetButton().getBounds(nullptr).centre());
        return;
    }
    if (game.scroll() < -2) return;

    const double side = _flicks % 2 == 0 ? -1 : 1;
    const double reach = game.pad().body().shapes().front().radius + tick.radius();
    const double offset = std::min(0.75 * reach, 0.25 * G::stageHeight);
    const Point start{60 * G::scaleFactor, G::stageHeight * (0.5 + 0.34 * side)};
    const Point goal = game.pad().position() + Point{0, side * offset};

    // Later ticks stop shorter, behind those that have landed.
    const double slide = std::sqrt(reach * reach - offset * offset) * (_flicks % 4 < 2 ? 1.35 : 0.55);
    const double friction = std::clamp(game.platformFriction(), 0.5, 0.99);
    const double speed = slide * (1 - friction) / friction * kFramesPerSecond;
    ++_flicks;

    down(tick.position());
    this->slide(fixed(start), 0.25);
    wait(0.25);
    this->slide(fixed(start + Point::polar(0.8 * speed, (goal - start).angle())), 0.8);
    up();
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
