/*
 * Holds the shared steps from which each move of the box and camera is built. `init` stores the
 * targets and the duration before it calls the subclass's `start`, because the tween helpers used
 * there read them. The end of the camera's tween is what dispatches "complete".
 */
#include "orbekAnims/OrbekAnim.h"

#include "stavel/utils/nearestAngle.h"

namespace vorlax {
namespace {

constexpr double kQuarterTurn = 90;

}  // namespace

void OrbekAnim::init(Ref<Mesh> orbek, OrbitCamera& cameraController, double seconds) {
    _orbek = std::move(orbek);
    _cameraController = &cameraController;
    _animTime = seconds;
    start();
}

void OrbekAnim::purge() {
    killTweensOf(_orbek);
    killTweensOf(_cameraController);
}

void OrbekAnim::onComplete() {
    dispatchEventWith(Event::COMPLETE);
}

void OrbekAnim::moveBoxTo(double y) {
    if (_orbek) tween(_orbek, _animTime).y(y).ease(Ease::quadInOut);
}

void OrbekAnim::squareUpBox() {
    if (!_orbek) return;
    tween(_orbek, _animTime)
        .to(_orbek->rotationY, nearestAngle(_orbek->rotationY, kQuarterTurn))
        .ease(Ease::quadInOut);
}

// The caller chains its camera targets onto the returned builder. The extra seconds lengthen this
// tween only, so the box's tweens end first.
TweenBuilder<OrbitCamera> OrbekAnim::moveCamera(double extraSeconds) {
    return tween(_cameraController, _animTime + extraSeconds).ease(Ease::quadInOut).onComplete(this, [this] {
        onComplete();
    });
}

}  // namespace vorlax
