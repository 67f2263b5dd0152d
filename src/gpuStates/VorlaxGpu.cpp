#include "gpuStates/VorlaxGpu.h"

#include "platform/scene/Layer.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

void VorlaxGpu::onReady() {
    StateGpu::onReady();
    const std::vector<ScreenClass> screens = {
        // One line for each screen; the first is the one that opens.
    };
    StateManagerGpu::init(*stage(), screens);
    if (!screens.empty()) StateManagerGpu::setState(screens.front());
}

}  // namespace vorlax
