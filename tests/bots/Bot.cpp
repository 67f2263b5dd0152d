/*
 * Runs a queue of touch actions against the frame clock. `step` asks `think` for actions when none
 * are left, then tries only the front one, which stays until it returns true. Touches go out
 * through `touch`, which keeps the finger's place and state for later actions to read.
 */
#include "tests/bots/Bot.h"

#include <algorithm>

#include "platform/scene/Layer.h"

namespace vorlax {
namespace {

// Apart from the fingers of scripts and of the monkey.
constexpr int kFingerId = 100;
constexpr int kReactionFrames = 9;
constexpr int kFramesBetweenTaps = 12;

// At least one frame, since `slide` divides by the count and a countdown from zero would never
// end.
int framesIn(double seconds) {
    return std::max(toInt32(std::round(seconds * kFramesPerSecond)), 1);
}

}  // namespace

Bot::~Bot() {
    if (_isDown) touch(TouchPhase::Ended, _finger);
}

void Bot::step() {
    if (_actions.empty()) think();
    if (!_actions.empty() && _actions.front()()) _actions.pop_front();
}

void Bot::down(Place place) {
    // `earliest` is fixed when the action is queued, so actions ahead of it use up the reaction
    // time.
    _actions.emplace_back([this, place = std::move(place), earliest = Clock::frame() + kReactionFrames] {
        if (Clock::frame() < std::max(earliest, _nextDownFrame)) return false;
        _nextDownFrame = Clock::frame() + kFramesBetweenTaps;
        touch(TouchPhase::Began, place());
        return true;
    });
}

void Bot::move(Place place) {
    slide(std::move(place), kFrameSeconds);
}

void Bot::up() {
    _actions.emplace_back([this] {
        touch(TouchPhase::Ended, _finger);
        return true;
    });
}

void Bot::tap(Place place) {
    down(std::move(place));
    up();
}

void Bot::slide(Place place, double seconds) {
    _actions.emplace_back([this, place = std::move(place), left = framesIn(seconds)]() mutable {
        // Each frame covers an equal part of what is left, so the slide ends exactly on the place,
        // even one that moves: 4 frames take 1/4, 1/3, 1/2, then all of the rest.
        touch(TouchPhase::Moved, _finger + (place() - _finger) / left);
        return --left == 0;
    });
}

void Bot::wait(double seconds) {
    _actions.emplace_back([left = framesIn(seconds)]() mutable { return --left == 0; });
}

Bot::Place Bot::fixed(Point at) {
    return [at] { return at; };
}

Bot::Place Bot::following(Arg<DisplayObject> object) {
    return [held = Ref<DisplayObject>(object.get())] { return held->getBounds(nullptr).centre(); };
}

void Bot::touch(TouchPhase phase, Point at) {
    _finger = at;
    _isDown = phase != TouchPhase::Ended;
    _hasTouched = _hasTouched || _isDown;
    Layer::broadcastTouch(kFingerId, phase, at);
}

}  // namespace vorlax
