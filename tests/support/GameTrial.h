#pragma once

#include "dataObjects/GameDO.h"
#include "tests/bots/BotPlayer.h"
#include "tests/support/TestApp.h"

namespace vorlax {

/// One mini-game on an empty stage, hosted as the arcade hosts it: it is stopped, purged and disposed inside
/// its own completion event.
///
///     TestApp app;
///     GameTrial trial(app, "Game11Catapult", {{"ice_life", 3}});
///     trial.begin();
///     EXPECT_TRUE(trial.finish(GameTrial::Player::Bot).won);
class GameTrial : public Object {
public:
    enum class Player { Nobody, Bot };
    static constexpr int kSeconds = 60;

    /// Loads the sheets and builds the game, with the difficulty's own values unless others are given.
    GameTrial(TestApp& app, const GameDO& difficulty, std::optional<GameSettings> settings = {});
    GameTrial(TestApp& app, std::string_view className, const GameSettings& settings = {});
    ~GameTrial() override;

    /// Every difficulty of the packaged games file, the final level's last.
    static std::vector<Ref<GameDO>> allDifficulties(TestApp& app);

    /// Enters and starts the game, frees its sheets and starts the clock.
    void begin();
    /// Plays on until the game is over, or for so long. True once it is over.
    bool play(Player player, double seconds);
    GameResult finish(Player player);

    bool isOver() const { return _game->isDisposed(); }
    /// It stays readable after the end.
    template <class Game = AbstractGame>
    Game& game() const {
        return dynamic_cast<Game&>(*_game);
    }
    /// Only once the game is over.
    const GameResult& result() const { return _bots.lastGame().value(); }
    const BotPlayer& bots() const { return _bots; }

    /// Off, the game is only stopped when it completes, as when playing with the show.
    bool disposeOnCompletion = true;

private:
    void onComplete();

    TestApp& _app;
    Ref<Object> _sheets;
    Ref<AbstractGame> _game;
    bool _isFinal;
    BotPlayer _bots{false};
};

}  // namespace vorlax
