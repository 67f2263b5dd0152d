/*
 * Shows how many missions were won and lost for four seconds, then slides on to the hints. The
 * constructor lays out the panel and both counts; the timer starts only once the page is ready.
 */
#include "gpuStates/playSync/PlaySync_YouVsVorlax.h"

#include "gpuStates/playSync/PlaySync_Hints.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "managers/SyncGameManager.h"

namespace vorlax {
namespace {

constexpr double kShowSeconds = 4;
constexpr double kCountSize = 30;
constexpr double kCountHeight = 35;
constexpr double kCountWidthShare = 0.8;

}  // namespace

PlaySync_YouVsVorlax::PlaySync_YouVsVorlax(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    _bottomBar.changeState(StatusDial::GAME_TIMER);
    addLowPanel("Mission Progress");
    addCount(leftBox(), concat("Won : ", SyncGameManager::noTics()));
    addCount(rightBox(), concat("Lost : ", SyncGameManager::noLosses()));
}

void PlaySync_YouVsVorlax::onReady() {
    PlaySync_BasePage::onReady();
    undockBox();
    _bottomBar.changeInfoText("Get ready...");
    handOnAfter(kShowSeconds, [this] { _context.slideTo<PlaySync_Hints>(); });
}

void PlaySync_YouVsVorlax::addCount(const Rectangle& box, std::string text) {
    // The field takes 80% of the box's width, so a box 200 wide gives 160. It starts at the origin
    // because centreIn then places it.
    const Rectangle field{0, 0, box.width * kCountWidthShare, kCountHeight * _sf};
    centreIn(*addText(field, std::move(text), kCountSize, kGold), box);
}

}  // namespace vorlax
