/*
 * Turns broadcast event types into page switches, each a chain of callbacks. setPage picks the
 * page class, slideOut moves the current page away, its callback disposes that page and builds the
 * next, and bringIn slides the new one down. isTransitioning is raised at the request and lowered
 * in onSlideEnded.
 */
#include "gpuStates/playAlong/PlayAlong_PageManager.h"

#include "gpuStates/playAlong/PlayAlong_HintPage.h"
#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "gpuStates/playAlong/PlayAlong_Page_Docking.h"
#include "gpuStates/playAlong/PlayAlong_Page_Instructions.h"
#include "gpuStates/playAlong/PlayAlong_Page_Intro.h"
#include "gpuStates/playAlong/PlayAlong_Page_Listening.h"
#include "platform/core/Clock.h"
#include "watermarking/events/SyncManagerEvent.h"

namespace vorlax {
namespace {

using Segment = SyncManagerEvent;

constexpr double kSlideSeconds = 1;

}  // namespace

PlayAlong_PageManager::PlayAlong_PageManager(PlayAlong_Main& main, double width, double height)
    : _main(main), _area{0, 0, width, height} {
    addChild(invisibleQuad(_area));
}

template <class Page>
void PlayAlong_PageManager::switchTo() {
    isTransitioning = true;
    slideOut([this] {
        // The old page has to give its sheets back before the new one asks for its own.
        disposeAndClear(_page);
        bringIn(make<Page>(_main, _area.width, _area.height));
    });
}

void PlayAlong_PageManager::setPage(std::string_view eventType) {
    if (eventType == INIT) switchTo<PlayAlong_Page_Listening>();
    if (eventType == Segment::INTRO) switchTo<PlayAlong_Page_Intro>();
    if (eventType == Segment::HINTS) switchTo<PlayAlong_Page_Hints>();
    if (eventType == Segment::FLYING) switchTo<PlayAlong_Page_Flying>();
    if (eventType == Segment::DOCKING) switchTo<PlayAlong_Page_Docking>();
    if (eventType == Segment::ARRIVED) switchTo<PlayAlong_Page_Arrived>();
    if (eventType == Segment::INSTRUCTIONS) switchTo<PlayAlong_Page_Instructions>();
    if (eventType == Segment::GAME_START) makeWayForGame();
}

// The page is kept rather than disposed, so the next switch still has one to slide out. The timer
// matches the slide's length, so the game begins about when the page has left.
void PlayAlong_PageManager::makeWayForGame() {
    isTransitioning = true;
    slideOut([this] { onSlideEnded(); });
    delayedCall(kSlideSeconds, this, [this] { _main.gameLoader->beginGame(); });
}

void PlayAlong_PageManager::bringIn(Ref<PlayAlong_BasePage> page) {
    _page = std::move(page);
    _page->y = outOfViewY();
    addChild(_page);
    tween(_page, kSlideSeconds).y(0).delay(kFrameSeconds).onComplete(this, [this] { onSlideEnded(); });
}

void PlayAlong_PageManager::slideOut(std::function<void()> onDone) {
    // With no page yet, as on the first request, the next step runs at once, within this call.
    if (!_page) return onDone();
    // A slide-in that is still waiting would take over when its delay ends.
    killTweensOf(_page);
    tween(_page, kSlideSeconds).y(outOfViewY()).onComplete(this, std::move(onDone));
}

// Runs after a slide-in and also after the slide-out for a game, so one page can get animFinished
// twice.
void PlayAlong_PageManager::onSlideEnded() {
    isTransitioning = false;
    if (_page) _page->animFinished();
}

// Needs a page. With the manager at y 40 and a page 300 high it gives -340, which puts the page's
// bottom edge at 0 in the parent.
double PlayAlong_PageManager::outOfViewY() const {
    return -y - _page->height();
}

}  // namespace vorlax
