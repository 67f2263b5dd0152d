/*
 * Hands the state manager the stage and the screens that it may open, then starts with the main
 * menu.
 */
#include "gpuStates/VorlaxGpu.h"

#include "gpuStates/About.h"
#include "gpuStates/GameStarterState.h"
#include "gpuStates/MainMenu.h"
#include "gpuStates/arcade/Arcade_GameIntro.h"
#include "gpuStates/arcade/Arcade_WorldCarousel.h"
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "platform/scene/Layer.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

void VorlaxGpu::onReady() {
    VorlaxState::onReady();
    // The order here does not choose the first screen: setState() below does.
    const std::vector<ScreenClass> screens = {
        ScreenClass::of<MainMenu>(),          ScreenClass::of<PlayAlong_Main>(),
        ScreenClass::of<PlaySync_Main>(),     ScreenClass::of<Arcade_WorldCarousel>(),
        ScreenClass::of<Arcade_WorldState>(), ScreenClass::of<Arcade_GameIntro>(),
        ScreenClass::of<GameStarterState>(),  ScreenClass::of<About>(),
    };
    // Has to come before the first setState(), which relies on the stage and the list given here.
    StateManagerGpu::init(*stage(), screens);
    StateManagerGpu::setState<MainMenu>();
}

}  // namespace vorlax
