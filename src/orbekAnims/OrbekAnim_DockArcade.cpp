/*
 * Sends the box to y -50 while the camera's distance eases to 5, in the same time.
 */
#include "orbekAnims/OrbekAnim_DockArcade.h"

namespace vorlax {
namespace {

constexpr double kBoxY = -50;
constexpr double kDistance = 5;

}  // namespace

void OrbekAnim_DockArcade::start() {
    moveBoxTo(kBoxY);
    moveCamera().to(_cameraController->distance, kDistance);
}

}  // namespace vorlax
