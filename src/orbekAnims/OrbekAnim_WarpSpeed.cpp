/*
 * Brings the box to y 0 and squares it up, while the camera levels out at distance 300 and the
 * hover pan.
 */
#include "orbekAnims/OrbekAnim_WarpSpeed.h"

namespace vorlax {
namespace {

constexpr double kDistance = 300;

}  // namespace

void OrbekAnim_WarpSpeed::start() {
    moveBoxTo(0);
    squareUpBox();
    moveCamera()
        .to(_cameraController->distance, kDistance)
        .to(_cameraController->tiltAngle, 0)
        .to(_cameraController->panAngle, kHoverPan);
}

}  // namespace vorlax
