/*
 * Begins the game that the screen has cued, but only once this page is ready and not while it is
 * being made.
 */
#include "gpuStates/playSync/PlaySync_Playing.h"

#include "gpuStates/playSync/PlaySync_Main.h"
#include "kestrix/Kestrix.h"

namespace vorlax {

PlaySync_Playing::PlaySync_Playing(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    Kestrix::track(Kestrix::GAMEPLAY);
}

void PlaySync_Playing::onReady() {
    PlaySync_BasePage::onReady();
    _context.beginGame();
}

}  // namespace vorlax
