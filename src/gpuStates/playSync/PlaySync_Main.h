#pragma once

#include "dataObjects/GameDO.h"
#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

class GameEvent;
class LevelGame;
class SyncManagerEvent;

/// The play-with-the-show screen. It follows the broadcast, segment by segment, with the 3D box, its pages
/// and each level's game.
///
/// The viewer may skip, rewind or pause, so any segment can follow any other, or itself.
class PlaySync_Main : public VorlaxState {
public:
    PlaySync_Main();

    /// Replaces the current page at once. The new one slides in by itself.
    void changePage(Ref<PlaySync_BasePage> page);
    template <class Page, class... Args>
    void open(Args... args) {
        changePage(make<Page>(*this, *_bottomBar, args...));
    }
    /// Opens the page once the current one has slid out.
    template <class Page>
    void slideTo() {
        _page->animOut([this] { open<Page>(); });
    }
    void wipePage();

    /// Has the current level's game built, hidden, unless that is done or under way.
    void loadNextGame();
    void beginGame();

    /// Fades the result row in, if it is hidden.
    void showProgressBar();
    void updateProgressBar();
    /// Shows the bottom bar and the result row in full, at once.
    void resetAnim();

    /// The level of `gameDO`, from 1; 0 while there is none.
    int level() const;
    /// Beyond the last level it stays on the last.
    void setLevel(int number);
    /// Both are none on a screen that has refused to run.
    PlaySync_BottomBar* bottomBar() const { return _bottomBar.get(); }
    PlaySync_BasePage* page() const { return _page.get(); }

    /// The current level's record; none until the first segment.
    Ref<GameDO> gameDO;
    bool IOS_VERSION_ALLOWED = true;

private:
    void onReady() override;
    void refuse(int villainLine);
    void initWatermark();
    void setIcons();
    void fadeBottomBar();
    void onHome();

    void onFirstSync();
    void onSyncLost();
    void cancelLostSyncTimer() { disposeAndClear(_lostSyncCounter); }
    void troubleshoot();

    void onSegment(SyncManagerEvent& segment);
    bool leavesGameBehind(const SyncManagerEvent& segment) const;
    void abandonGame();
    void announce(std::string_view view, std::string_view stage);
    void dock();
    void onFlying();
    void onDocking();
    void onArrived();
    void onInstructions();
    void onGameStart();
    void onGameEnd();
    void onHerculean();

    void requestDecision();
    void decide(double secondsLeft);
    void showResultsSoFar();
    void slideToJoined();

    bool isGameOn() const;
    void gameFinished();
    void onGameComplete(GameEvent& event);
    void addWinLoseAnim();
    void stopGame();

    Ref<PlaySync_BottomBar> _bottomBar;
    Ref<PlaySync_BasePage> _page;
    Ref<LevelGame> _game;
    Ref<Sprite> _overlay;

    bool _seenFoundVorlax = false;
    /// The join decision: whether the current level's game will be played.
    bool _startGameAllowed = false;
    bool _awaitsDecision = false;
    /// Whether the show is in a game segment.
    bool _isGameStarted = false;
    /// The final keeps its own time, and nothing follows it.
    bool _hasFinalBegun = false;

    Ref<Tween> _lostSyncCounter;
    Ref<Tween> _backdropChange;
    /// Owns the countdown on which the join decision is made.
    Object _decisionOwner;
};

}  // namespace vorlax
