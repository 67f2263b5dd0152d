#include "gpuStates/playAlong/PlayAlong_Page_Docking.h"

#include "components/BackgroundFader.h"
#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_DockSync.h"

namespace vorlax {
namespace {

constexpr double kDockSeconds = 1.5;

void stopWarp() {
    GpuLayerManager::bgFader().stopWarpSpeed();
}

}  // namespace

PlayAlong_Page_Docking::PlayAlong_Page_Docking(PlayAlong_Main& main, double width, double height)
    : PlayAlong_BasePage(main, width, height) {
    showStatus(StatusDial::GAME_TIMER, concat("Docking: Level ", _level));
}

void PlayAlong_Page_Docking::animFinished() {
    if (!OrbekManager::orbek()) return stopWarp();
    OrbekManager::autoSpin = false;
    // The screen owns the callback, since the next page may come before the box has docked.
    OrbekManager::animOrbek<OrbekAnim_DockSync>(kDockSeconds, &_main, stopWarp);
}

}  // namespace vorlax
