/*
 * Hands over to RenderManager on the first frame after it reaches the stage.
 */
#include "states/NUVOSplash.h"

#include "states/RenderManager.h"
#include "stavel/managers/display/StateManager.h"

namespace vorlax {

void NUVOSplash::onReady() {
    State::onReady();
    StateManager::setState<RenderManager>();
}

}  // namespace vorlax
