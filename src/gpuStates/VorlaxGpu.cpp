#include "gpuStates/VorlaxGpu.h"

#include "gpuStates/About.h"
#include "gpuStates/MainMenu.h"
#include "platform/scene/Layer.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

void VorlaxGpu::onReady() {
    VorlaxState::onReady();
    const std::vector<ScreenClass> screens = {
        ScreenClass::of<MainMenu>(),
        ScreenClass::of<About>(),
    };
    StateManagerGpu::init(*stage(), screens);
    StateManagerGpu::setState<MainMenu>();
}

}  // namespace vorlax
