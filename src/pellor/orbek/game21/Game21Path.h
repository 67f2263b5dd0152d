#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game21/Obj21Grid.h"

namespace vorlax {

/// Watch a path light up across the grid, then retrace it from memory.
class Game21Path : public AbstractGame {
public:
    Game21Path(Ref<WorldDO> world, int duration) : AbstractGame("game21", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    /// Takes effect a few seconds after both this call and the grid's arrival on the stage.
    void start() override;
    void stop() override;
    bool hasWon() override { return _gameWon; }

    const Obj21Grid& grid() const { return *_grid; }

private:
    void setupGame() override;
    void beginWhenReady();
    void delayedStart();
    void updateScore(int newScore) { _frame->updateScore(newScore); }

    int _gridRow = 0;
    int _gridCol = 0;
    int _minMoves = 0;
    Ref<Obj21Grid> _grid;
    bool _ableToStart = false;
    bool _isStartWanted = false;
    bool _hasBegun = false;
    bool _wasStopped = false;
    bool _gameWon = false;
};

}  // namespace vorlax
