/*
 * Puts a waiting message in the panel at once, and leaves the undocking of the box and the bar's
 * own text until the page is ready.
 */
#include "gpuStates/playSync/PlaySync_JoinedDuringGame.h"

namespace vorlax {
namespace {

constexpr double kTextSize = 20;

}  // namespace

PlaySync_JoinedDuringGame::PlaySync_JoinedDuringGame(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    _bottomBar.changeState(StatusDial::GAME_TIMER);
    addHolder();
    addText(innerArea(), "You have joined during a game \nPlease wait", kTextSize);
}

void PlaySync_JoinedDuringGame::onReady() {
    PlaySync_BasePage::onReady();
    undockBox();
    _bottomBar.changeInfoText("Please wait...");
}

}  // namespace vorlax
