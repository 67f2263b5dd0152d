/*
 * Shows one ticket as two pictures on the same spot, a back and a face, and turns it by shrinking
 * one while the other grows. A touch is only reported as an event; whether it counts is up to the
 * listener.
 */
#include "pellor/orbek/game70/Obj70Tick.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kSide = 75;
constexpr double kTurnSeconds = 1;
constexpr double kGrowDelay = 0.6;

void growFromNothing(const Ref<Image>& picture, double scale) {
    // A shrink still under way would fight the growth over the same scale.
    killTweensOf(picture);
    picture->setScale(0);
    tween(picture, kTurnSeconds).scale(scale).delay(kGrowDelay);
}

}  // namespace

Obj70Tick::Obj70Tick(Ref<Texture> baseTexture, Ref<Texture> faceTexture, bool winner, double maxWidth,
                     double maxHeight)
    : _winner(winner),
      _base(centredImage(std::move(baseTexture))),
      _face(centredImage(std::move(faceTexture))) {
    const double side = std::min({kSide * G::stageScale, maxWidth, maxHeight});
    for (const auto& picture : {_base, _face}) {
        picture->scaleToWidth(side);
        addChild(picture);
    }
    // The turns shrink the pictures to 0, so their full scales are kept here to grow back to.
    _baseScale = _base->scaleX;
    _faceScale = _face->scaleX;
    _face->visible = false;
    addEventListener<TouchEvent>(TouchEvent::TOUCH, this, [this](const TouchEvent& event) {
        if (event.getTouch(this, TouchPhase::Began)) dispatchEventWith(TICK_SELECTED);
    });
}

void Obj70Tick::showWinLose() {
    _face->visible = true;
    growFromNothing(_face, _faceScale);
    tween(_base, kTurnSeconds).scale(0);
}

void Obj70Tick::showTickBase() {
    growFromNothing(_base, _baseScale);
    tween(_face, kTurnSeconds).scale(0).onComplete(this, [this] { _face->visible = false; });
}

}  // namespace vorlax
