#pragma once

#include "components/VorlaxState.h"
#include "res/GameAudio.h"

namespace vorlax {

class AbstractGame;
class GameDO;
class GameResults;

/// Plays `G::currentGame` against the arcade's clock, records the score and shows the results.
class GameStarterState : public VorlaxState {
public:
    GameStarterState();

    /// The game being played; none before its sheets have arrived and once it is over.
    AbstractGame* game() const;

private:
    void onReady() override;
    void onPurge() override;

    void onSpritesheetsLoaded();
    void onTimerEvent();
    void onGameComplete();
    void stopGame();

    void showResults();
    void playMusic(Sound music);
    void track(std::string_view actionType, std::string_view actionName) const;

    void onPauseOrHomeClicked();
    template <class Screen>
    void leaveResultsFor(std::string_view choice);
    void returnToWorld(double delay);
    /// Ends whatever is under way. False when the screen is leaving already: the first way out wins.
    bool windDown();

    Ref<GameDO> _gameDO;
    /// The length of the clock, in seconds.
    int GAME_TIME;
    /// Owns the lease of the game's sheets, which are needed only until it has started.
    Object _sheetUse;
    Ref<AbstractGame> _game;
    std::int64_t _startTime = 0;
    /// The hundredths of a second left, unless the game keeps a score of its own.
    int _score = 0;
    bool _hasWon = false;
    Sound _music;
    Ref<Tween> _fadeToResults;
    Ref<GameResults> _results;
};

}  // namespace vorlax
