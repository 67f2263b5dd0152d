#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

class LevelGame;
class PlayAlong_Main;

/// Holds the play-along screen's one game: built while the instructions show, and played with the show's.
class PlayAlong_GameLoader : public StateGpu {
public:
    explicit PlayAlong_GameLoader(PlayAlong_Main& main) : _main(main) {}

    /// Has the current level's game built, hidden, unless that is done or under way.
    void loadNextGame();
    /// Shows and starts it, in the place of the 3D box. Nothing happens unless it is built and waiting.
    void beginGame();
    /// Records the running game's result and frees it. The box returns, and the hints follow.
    void stopGame();
    /// Stops the game at the show's game end, and drops one that a skip or a rewind has left behind.
    /// `segment` is the type of the current level's segment that has begun.
    void keepUpWith(std::string_view segment);

private:
    bool holdsCurrentGame() const;
    bool isPlaying() const;
    void releaseGame();

    PlayAlong_Main& _main;
    Ref<LevelGame> _game;
};

}  // namespace vorlax
