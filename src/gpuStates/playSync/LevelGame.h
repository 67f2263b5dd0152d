#pragma once

#include "Engine.h"
#include "dataObjects/GameDO.h"

namespace vorlax {

class AbstractGame;

/// One level's mini-game, from the loading of its sheets until it is disposed, which frees them both.
/// It passes the game's `GameEvent::COMPLETE` on.
class LevelGame : public EventDispatcher {
public:
    enum class Phase { Loading, Built, Cued, Playing, Ended };

    /// Loads the game at leisure, and builds it hidden at the back of `screen`. It ends with the screen.
    LevelGame(Ref<GameDO> gameDO, Sprite& screen);

    const Ref<GameDO>& gameDO() const { return _gameDO; }
    Phase phase() const { return _phase; }
    /// From its cue on.
    bool isOn() const { return _phase >= Phase::Cued; }
    bool hasWon() const { return _gameDO->syncPlayed == GameDO::kWon; }

    /// The show's game has started; this one begins once the page is out of the way.
    void cue() { _phase = Phase::Cued; }
    void begin();
    /// Stops the game and records its result on its level.
    void end();

private:
    void build(Sprite& screen);
    void onDispose() override;

    Ref<GameDO> _gameDO;
    Ref<AbstractGame> _game;
    Phase _phase = Phase::Loading;
    /// Owns the lease of the sheets, which has to outlast the game.
    Object _sheetUse;
};

}  // namespace vorlax
