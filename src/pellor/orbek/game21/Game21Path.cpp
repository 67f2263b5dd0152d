/*
 * Runs one round of the path game: it reads the grid's size, builds and centres the grid, and
 * turns the grid's events into score and victory. The grid's arrival on the stage and the wish to
 * start may come in either order. Both lead to beginWhenReady, which lets the round begin only
 * once.
 */
#include "pellor/orbek/game21/Game21Path.h"

namespace vorlax {
namespace {

constexpr int kMostRows = 8;
constexpr int kMostColumns = 10;
constexpr double kShareOfStage = 0.8;
constexpr double kStartDelay = 4;

}  // namespace

void Game21Path::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _isStartWanted = flagTuning("devedov", false);
    _gridRow = wholeTuning("gridRow", 5, 1, kMostRows);
    _gridCol = wholeTuning("gridCol", 5, 1, kMostColumns);
    _minMoves = toInt32(rawTuning("minMoves", 16));
    setupGame();
}

void Game21Path::start() {
    _isStartWanted = true;
    beginWhenReady();
}

void Game21Path::stop() {
    _wasStopped = true;
    AbstractGame::stop();
}

void Game21Path::setupGame() {
    _grid = add<Obj21Grid>(_gridRow, _gridCol, _minMoves, [this](int steps) { updateScore(steps); });
    _grid->pivotX = half(_grid->width());
    _grid->pivotY = half(_grid->height());
    _grid->scaleToFit(kShareOfStage * _stageWidth, kShareOfStage * _stageHeight);
    _grid->setPosition(half(_stageWidth), half(_stageHeight));
    _grid->once(Event::ADDED_TO_STAGE, this, [this] {
        _ableToStart = true;
        beginWhenReady();
    });
    _grid->once(Obj21Grid::GAME_WON, this, [this] {
        _gameWon = true;
        gameComplete();
    });
    // The grid picks its path while it is constructed, so moveAmount is already known here.
    createFrame(_grid->moveAmount());
    createBackground();
}

void Game21Path::beginWhenReady() {
    // The exchange comes last, so a call that arrives too early does not use up the single start.
    if (!_ableToStart || !_isStartWanted || std::exchange(_hasBegun, true)) return;
    delayedCall(kStartDelay, this, [this] { delayedStart(); });
}

void Game21Path::delayedStart() {
    if (!_wasStopped) AbstractGame::start();
    _grid->showPath();
}

}  // namespace vorlax
