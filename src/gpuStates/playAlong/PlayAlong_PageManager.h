#pragma once

#include <functional>

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

class PlayAlong_Main;

/// Shows one play-along page at a time: the old one slides out over the top, and the new one slides in.
class PlayAlong_PageManager : public StateGpu {
public:
    static constexpr std::string_view INIT = "init";

    PlayAlong_PageManager(PlayAlong_Main& main, double width, double height);

    /// Asks for the page of a `SyncManagerEvent` type, in place of any switch under way. "GAME_START" makes
    /// way for the game instead, and a type without a page changes nothing.
    void setPage(std::string_view eventType = INIT);
    /// During a game it is out of view.
    PlayAlong_BasePage* page() const { return _page.get(); }

    /// From a request until its last slide has ended.
    bool isTransitioning = false;

private:
    template <class Page>
    void switchTo();
    void makeWayForGame();
    void bringIn(Ref<PlayAlong_BasePage> page);
    void slideOut(std::function<void()> onDone);
    void onSlideEnded();
    double outOfViewY() const;

    PlayAlong_Main& _main;
    Rectangle _area;
    Ref<PlayAlong_BasePage> _page;
};

}  // namespace vorlax
