/*
 * Takes a tick or trick from its release to its end. In flight, update() counts frames and covers
 * or ends it when a count is reached; a finger can catch it, drag it and let go, which reports
 * COLLECTED if it is near enough to the target.
 */
#include "pellor/orbek/game34/Obj34TickOrTrick.h"

#include "G.h"
#include "pellor/math/PLRMath.h"

namespace vorlax {
namespace {

/// Design pixels.
constexpr double kCollectRadius = 120;

}  // namespace

// The base is initialised first, so faces.cover is read before faces is moved from.
Obj34TickOrTrick::Obj34TickOrTrick(Faces faces, int countdown, int life)
    : I34TickOrTrick(faces.cover), _faces(std::move(faces)), _countdown(countdown), _life(life) {}

void Obj34TickOrTrick::setIsTick(bool isTick) {
    I34TickOrTrick::setIsTick(isTick);
    setTexture(isTick ? _faces.tick : _faces.trick);
}

void Obj34TickOrTrick::release(Point velocity) {
    I34TickOrTrick::release(velocity);
    _age = 0;
    _heldTouch.reset();
}

void Obj34TickOrTrick::update() {
    I34TickOrTrick::update();
    if (!isInFlight()) return;
    ++_age;
    if (_age == _countdown) setTexture(_faces.cover);
    if (_age == _life) die();
}

void Obj34TickOrTrick::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_heldTouch) {
        _heldTouch = touch.id;
        _velocity = {};
        dispatchEventWith(TOUCHING);
    }
    // With no touch held the comparison also fails, so stray moves and endings are ignored.
    if (touch.id != _heldTouch) return;
    if (touch.phase == TouchPhase::Moved) setPosition(touch.global);
    if (touch.phase == TouchPhase::Ended) letGo();
}

void Obj34TickOrTrick::letGo() {
    // The distance is cut to whole pixels: at a scale of 1, a drop 120.9 away still counts.
    if (toInt32(PLRMath::distance(position(), _target)) <= kCollectRadius * G::stageScale)
        dispatchEventWith(COLLECTED);
    die();
}

}  // namespace vorlax
