/*
 * Sends the box to y -50.75 and squares it up, while the camera takes 0.75 seconds longer to reach
 * distance 6 and tilt 0.
 */
#include "orbekAnims/OrbekAnim_DockSync.h"

namespace vorlax {
namespace {

constexpr double kBoxY = -50.75;
constexpr double kDistance = 6;
constexpr double kCameraLag = 0.75;

}  // namespace

void OrbekAnim_DockSync::start() {
    moveBoxTo(kBoxY);
    squareUpBox();
    moveCamera(kCameraLag).to(_cameraController->distance, kDistance).to(_cameraController->tiltAngle, 0);
}

}  // namespace vorlax
