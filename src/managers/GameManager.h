#pragma once

#include <optional>
#include <vector>

#include "dataObjects/WorldDO.h"
#include "managers/ContentManager.h"
#include "pellor/orbek/GameClasses.h"

namespace vorlax {

/// The catalogue of worlds and games, and the arcade's progress.
///
/// It is rebuilt from the packaged files at every start. Only the best scores carry over; stars and locks
/// follow from them.
class GameManager : public ContentManager<GameManager> {
public:
    using ContentManager::ContentManager;

    static void load();

    /// None for a name that is no mini-game.
    static GameClass getGameClassByString(std::string_view name) { return findGameClass(name); }
    /// The game of that difficulty, built and set up for `seconds`. None, with one line on stderr, when its
    /// class is unknown or it cannot be set up, as when a damaged sprite sheet lacks one of its pictures.
    static Ref<AbstractGame> makeGame(const GameDO& difficulty, int seconds);

    /// In id order.
    static const std::vector<Ref<WorldDO>>& worlds() { return self()._worlds; }
    /// The last level of every episode; none when the games file lacks it.
    static Ref<GameDO> finalGameDO() { return self()._finalGame; }

    // These give none when there is no such thing.
    static Ref<WorldDO> getWorld(int worldID);
    /// Looks only in the first world that has the game.
    static Ref<GameDO> getGameByIdAndDifficulty(int gameID, int difficultyID, bool ignoreTV = true);

    /// Records a play, opens what its stars open and saves it all. True for a new best.
    /// A record that is in no world, like the final's, is left alone.
    static bool submitGameScore(Arg<GameDO> gameDO, int score);

    /// A game that a host played to its end and recorded: whether it was won, and the score that it showed,
    /// where it shows one.
    struct PlayedGame {
        bool won = false;
        std::optional<int> score;
    };
    /// The hosts note each game here, for whoever follows the play from outside.
    static void notePlayed(PlayedGame game) { self()._lastPlayed = game; }
    /// None before the first game of the run.
    static std::optional<PlayedGame> lastPlayed();

private:
    void rebuild(pugi::xml_node gamesFile);

    std::vector<Ref<WorldDO>> _worlds;
    Ref<GameDO> _finalGame;
    std::optional<PlayedGame> _lastPlayed;
};

}  // namespace vorlax
