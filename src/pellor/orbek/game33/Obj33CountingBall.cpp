/*
 * Joins a ball's picture to its body, with one leading the other. While the ball is free the body
 * leads, and advanceTime() copies its place to the picture each frame; during a glide the tween
 * moves the picture, and the body is set to it only at the end. The number sets the scale, and
 * fitBody() cuts the body's circle to match.
 */
#include "pellor/orbek/game33/Obj33CountingBall.h"

#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

constexpr double kSmallestScale = 0.5;
constexpr double kScalePerUnit = 0.01;
/// Pixels per second along each axis on the design screen. The balls are sized from the stage's height, and
/// drift across it in the same time on every screen.
constexpr double kDriftSpeed = 30;
constexpr double kGlideSeconds = 0.3;
constexpr double kHaloBlur = 12;

}  // namespace

// Members are set up in the order of their declaration: _side and _idleState must stay ahead of
// _graphic and _numField, which are built from them.
Obj33CountingBall::Obj33CountingBall(Ref<Texture> idleTexture, Ref<Texture> activeTexture)
    : _side(G::stageHeight / 4),
      _idleState(std::move(idleTexture)),
      _activeState(std::move(activeTexture)),
      _graphic(add<Image>(_idleState)),
      _numField(add<TextField>(_side, _side, "0", G::font1Medium, 30 * G::stageScale, 0xFFFFFF)) {
    _graphic->centrePivot();
    _graphic->setWidth(_side);
    _graphic->setHeight(_side);
    _numField->centrePivot();
    flatten();

    fitBody();
    _body->endWith(*this);
    _body->setSpace(PhysGlobals::SPACE);
    gameClock().add(this);
}

void Obj33CountingBall::advanceTime(double) {
    if (_active && !_isGliding) setPosition(_body->position);
}

void Obj33CountingBall::setVal(int value) {
    _val = value;
    // Comes before fitBody(), which reads the scale through diameter(): the number 35 gives 0.85
    // of the full side.
    setScale(kSmallestScale + value * kScalePerUnit);
    fitBody();
    _numField->text = std::to_string(value);
    unflatten();
}

void Obj33CountingBall::setActive(bool active) {
    _active = active;
    _graphic->setTexture(active ? _idleState : _activeState);
    _body->type = active ? BodyType::Dynamic : BodyType::Kinematic;
    if (!active) {
        // A ball tapped on its way back to the middle would otherwise have its body carried on by
        // that tween.
        killTweensOf(_body);
        _body->velocity = {};
        _numField->filter = BlurFilter::createDropShadow(0, 0, 0x000000, 1, kHaloBlur);
    }
    flatten();
}

void Obj33CountingBall::release() {
    // Nothing stops a kinematic body: it would sail out through the wall.
    if (!_active) return;
    const double drift = kDriftSpeed * G::stageHeight / G::ORIGINAL_HEIGHT;
    _body->velocity = {getRandom(drift, -drift), getRandom(drift, -drift)};
}

void Obj33CountingBall::glideTo(Point slot, std::function<void()> onArrival) {
    _isGliding = true;
    tween(this, kGlideSeconds).position(slot).onComplete(this, [this, onArrival = std::move(onArrival)] {
        // The flag is cleared and the body moved first, so that onArrival finds the ball settled.
        _isGliding = false;
        setPos(position());
        onArrival();
    });
}

void Obj33CountingBall::fitBody() {
    _body->setShapes({Shape::circle(diameter() / 2).with(MATERIAL)});
}

}  // namespace vorlax
