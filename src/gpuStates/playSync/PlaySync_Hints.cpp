/*
 * Shows two hint cards side by side and keeps replacing them for as long as the page lives. Each
 * card schedules its own end in showCard, and replaceCard then puts the next hint in the same box,
 * so the cycle sustains itself. Both boxes draw on one shared index.
 */
#include "gpuStates/playSync/PlaySync_Hints.h"

#include "components/HintHolder.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "managers/HintsManager.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr int kGeneralHints = 0;
constexpr double kCardSeconds = 7;
constexpr double kFadeSeconds = 1;

}  // namespace

PlaySync_Hints::PlaySync_Hints(PlaySync_Main& context, PlaySync_BottomBar& bottomBar, bool firstPage)
    : PlaySync_BasePage(context, bottomBar),
      _hints(HintsManager::getHintsByGameID(firstPage || !context.gameDO ? kGeneralHints
                                                                         : context.gameDO->id())) {
    _bottomBar.changeState(StatusDial::GAME_TIMER);
    addLowPanel("Mission Briefing");
    // Without hints the panel stays empty; showCard would otherwise index an empty list and divide
    // by zero.
    if (_hints.empty()) return;
    // The page itself holds this lease, since new cards are made throughout its life.
    SheetLease::load("hints", this, [this] {
        showCard(leftBox());
        showCard(rightBox());
    });
}

void PlaySync_Hints::onReady() {
    PlaySync_BasePage::onReady();
    undockBox();
    _bottomBar.changeInfoText("Get ready...");
}

Ref<Sprite> PlaySync_Hints::showCard(const Rectangle& box) {
    const Ref<Sprite> card = _content->add<HintHolder>(box, _hints[_nextHint]);
    card->setPosition(box.x, box.y);
    // With three hints the boxes open with 0 and 1, and the next cards are 2 and then 0 again.
    _nextHint = (_nextHint + 1) % _hints.size();
    tween(card, kFadeSeconds).alpha(0).delay(kCardSeconds).onComplete(this, [this, &old = *card, box] {
        replaceCard(old, box);
    });
    return card;
}

void PlaySync_Hints::replaceCard(Sprite& card, const Rectangle& box) {
    card.dispose();
    const Ref<Sprite> next = showCard(box);
    // Only replacements fade in; the first two cards arrive with the page's slide.
    next->alpha = 0;
    tween(next, kFadeSeconds).alpha(1);
}

}  // namespace vorlax
