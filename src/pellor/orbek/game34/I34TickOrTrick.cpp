/*
 * Carries an item through one flight: release() shows it and pops it up, update() moves it frame
 * by frame, and die() hides it and reports DEAD. The active flag, set by release() and cleared by
 * die(), gates both movement and touch, so a waiting item does nothing.
 */
#include "pellor/orbek/game34/I34TickOrTrick.h"

#include "G.h"

namespace vorlax {
namespace {

constexpr double kPopUpSeconds = 1;

}  // namespace

I34TickOrTrick::I34TickOrTrick(Ref<Texture> texture) : Image(std::move(texture)) {
    centrePivot();
    visible = false;
    addEventListener<TouchEvent>(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
        const Touch* touch = event.getTouch(this);
        if (touch && _isActive) onTouch(*touch);
    });
}

void I34TickOrTrick::setSize(double diameter) {
    scaleToWidth(diameter);
    _maxScale = scaleX;
}

void I34TickOrTrick::release(Point velocity) {
    _velocity = velocity;
    _isActive = visible = true;
    alpha = 1;
    setScale(0);
    // Grows to the scale that setSize() stored, so the size must be set before the first flight.
    tween(this, kPopUpSeconds).scale(_maxScale);
}

void I34TickOrTrick::update() {
    if (!_isActive) return;
    setPosition(position() + _velocity);
    if (x <= 0 || y <= 0 || x >= G::stageWidth || y >= G::stageHeight) die();
}

void I34TickOrTrick::die() {
    _isActive = visible = false;
    // A pop-up still under way must not run on into the item's next flight.
    killTweensOf(this);
    dispatchEventWith(DEAD);
}

}  // namespace vorlax
