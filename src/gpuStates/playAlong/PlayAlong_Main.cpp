/*
 * Ties the play-along screen to the show: segments heard in the sound choose the level, the page
 * and the fate of the game. The constructor builds the bottom bar, the page manager and the game
 * loader; `onReady` opens the first page and only then starts listening. From there each segment
 * passes through `onSegment`.
 */
#include "gpuStates/playAlong/PlayAlong_Main.h"

#include "G.h"
#include "managers/SyncGameManager.h"
#include "watermarking/HeardEpisode.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

constexpr double kBarGap = 5;
constexpr double kRetrySeconds = 1;

void goHome() {
    // The menu would otherwise open in mid-warp, or without the box that a game has removed.
    MarluneManager::restoreScenery();
    ButtonBar::homeClicked();
}

}  // namespace

PlayAlong_Main::PlayAlong_Main() {
    _btnBar->left = {{ButtonBar::HOME_BTN, [] { goHome(); }}};
    _btnBar->right = {ButtonBar::SOUND_BTN};

    // The bar comes first: the pages get the height left above it, and they write their status to
    // it as they are built.
    const double barHeight = DialBar::kDesignHeight * _sf;
    bottomBar = _content->add<PlayAlong_BottomBar>(_usableArea.width, barHeight);
    bottomBar->setPosition(G::hMargin, _stageHeight - barHeight - G::vMargin);

    const double top = _btnBar->bounds().bottom();
    pageManager =
        _content->add<PlayAlong_PageManager>(*this, _usableArea.width, bottomBar->y - top - kBarGap * _sf);
    pageManager->setPosition(G::hMargin, top);

    gameLoader = _content->add<PlayAlong_GameLoader>(*this);
}

void PlayAlong_Main::onReady() {
    VorlaxState::onReady();
    pageManager->setPage();
    initWatermark();
}

void PlayAlong_Main::initWatermark() {
    // If listening cannot be set up, the first page simply stays.
    if (!MarluneManager::init()) return;
    MarluneManager::start();

    MarluneWatermark& watermark = *MarluneManager::watermark();
    watermark.addEventListener(WatermarkEvent::FIRST_SYNC, this, [] { adoptHeardEpisode(); });
    // These two are only traced; the pages move on by segments alone.
    for (const auto type : {WatermarkEvent::LOST_SYNC, WatermarkEvent::RESYNC})
        watermark.addEventListener(type, this, [type] { trace("[ PlayAlong_Main ] ", type); });
    for (const auto type : SyncManagerEvent::kSegments) {
        MarluneManager::dataEventDispatcher().addEventListener<SyncManagerEvent>(
            type, this, [this](SyncManagerEvent& segment) { onSegment(segment); });
    }
}

void PlayAlong_Main::onSegment(const SyncManagerEvent& segment) {
    if (!isLevelOfHeardEpisode(segment.id)) return;
    // Set before the loader and the page are told, since both read the level from here.
    SyncGameManager::currentGame = SyncGameManager::getGameDOByNo(segment.id);
    if (pageManager->isTransitioning) {
        // A page change cannot be interrupted, so the segment tries again every second. It is
        // captured by value, because the event may be gone by then.
        delayedCall(kRetrySeconds, this, [this, segment] { onSegment(segment); });
        return;
    }
    // The loader goes first, so that a game left behind is released before the new page is set.
    gameLoader->keepUpWith(segment.type);
    pageManager->setPage(segment.type);
}

}  // namespace vorlax
