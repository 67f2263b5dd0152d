/*
 * Fills a page with two hint cards and sets the status line for each kind of wait. The constructor
 * puts up the title, the panel and the divider at once, while the cards follow when their sheet
 * has loaded. The derived pages differ in the height of the title, the status text and, for the
 * flight, the warp.
 */
#include "gpuStates/playAlong/PlayAlong_HintPage.h"

#include "G.h"
#include "components/BackgroundFader.h"
#include "components/DottedLine.h"
#include "components/HintHolder.h"
#include "components/StatusDial.h"
#include "managers/GpuLayerManager.h"
#include "managers/HintsManager.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_WarpSpeed.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

/// Of the stage's height.
constexpr double kLowTitleShare = 0.25;
constexpr double kWarpSeconds = 3;

}  // namespace

PlayAlong_HintPage::PlayAlong_HintPage(PlayAlong_Main& main, double width, double height, double titleY)
    : PlayAlong_BasePage(main, width, height) {
    addTitleBar("Handy hints", titleY);
    addHolder();
    // This is the line where the left box ends and the right one begins.
    add<DottedLine>(_holder)->x = half(_holder.width);
    SheetLease::load("hints", this, [this] { addCards(); });
}

void PlayAlong_HintPage::addCards() {
    const HintDO* hint = nullptr;
    for (const Rectangle& box : {leftBox(), rightBox()}) {
        // The first hint is handed back in, so that the second can differ from it. For the first
        // card there is none to avoid.
        hint = HintsManager::getRandomHint(hint);
        // When the hints run out, the rest of the panel stays empty.
        if (!hint) return;
        add<HintHolder>(box, *hint)->setPosition(box.x, box.y);
    }
}

PlayAlong_Page_Hints::PlayAlong_Page_Hints(PlayAlong_Main& main, double width, double height)
    : PlayAlong_HintPage(main, width, height, kLowTitleShare * G::stageHeight) {
    showStatus(StatusDial::GAME_TIMER, "Get ready...");
}

PlayAlong_Page_Flying::PlayAlong_Page_Flying(PlayAlong_Main& main, double width, double height)
    : PlayAlong_HintPage(main, width, height) {
    showStatus(StatusDial::GAME_TIMER, concat("Flying: Level ", _level));
}

void PlayAlong_Page_Flying::animFinished() {
    GpuLayerManager::bgFader().startWarpSpeed();
    // A game may have removed the box, and this also runs when the page has slid out for one.
    if (OrbekManager::orbek()) OrbekManager::animOrbek<OrbekAnim_WarpSpeed>(kWarpSeconds);
}

PlayAlong_Page_Arrived::PlayAlong_Page_Arrived(PlayAlong_Main& main, double width, double height)
    : PlayAlong_HintPage(main, width, height) {
    showStatus(StatusDial::GAME_TIMER, concat("Arrived: Level ", _level));
}

}  // namespace vorlax
