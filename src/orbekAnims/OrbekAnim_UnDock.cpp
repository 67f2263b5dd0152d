/*
 * Turns the shared auto-spin flag on, then eases the box's height and the camera back to the hover
 * pose in one common duration.
 */
#include "orbekAnims/OrbekAnim_UnDock.h"

#include "managers/OrbekManager.h"

namespace vorlax {

void OrbekAnim_UnDock::start() {
    OrbekManager::autoSpin = true;
    moveBoxTo(kHoverY);
    moveCamera()
        .to(_cameraController->distance, kHoverDistance)
        .to(_cameraController->tiltAngle, kHoverTilt)
        .to(_cameraController->panAngle, kHoverPan);
}

}  // namespace vorlax
