/*
 * Carries a mini-game through its phases: the constructor starts the loading, build makes the game
 * and hides it, begin reveals and starts it, and end stops it and stores the result. Both begin
 * and end need a built game, as they use it unchecked.
 */
#include "gpuStates/playSync/LevelGame.h"

#include "managers/GameManager.h"
#include "pellor/orbek/core/AbstractGame.h"

namespace vorlax {
namespace {

constexpr int kGameSeconds = 60;
/// Before each sheet, so that loading does not jolt the instructions as they slide in.
constexpr double kSheetPauseSeconds = 1;

}  // namespace

LevelGame::LevelGame(Ref<GameDO> gameDO, Sprite& screen) : _gameDO(std::move(gameDO)) {
    endWith(screen);
    SheetLease::load(
        _gameDO->spritesheets(), &_sheetUse, [this, &screen] { build(screen); }, kSheetPauseSeconds);
}

void LevelGame::build(Sprite& screen) {
    _game = GameManager::makeGame(*_gameDO, kGameSeconds);
    // Without a game the phase stays at Loading, which tells callers that there is nothing to
    // begin.
    if (!_game) return;
    _game->addEventListener<GameEvent>(GameEvent::COMPLETE, this, [this](GameEvent& event) {
        // A completion before play has begun is dropped; one that arrives after the end is still
        // passed on.
        if (_phase >= Phase::Playing) dispatchEvent(GameEvent(event.type, event.final));
    });
    _game->displayStaring()->alpha = 0;
    screen.addChildAt(_game->displayStaring(), 0);
    _phase = Phase::Built;
}

void LevelGame::begin() {
    _phase = Phase::Playing;
    _game->displayStaring()->alpha = 1;
    _game->enter();
    _game->start();
}

void LevelGame::end() {
    _phase = Phase::Ended;
    _game->stop();
    _gameDO->syncPlayed = _game->hasWon() ? GameDO::kWon : GameDO::kLost;
    // The show shows no score.
    GameManager::notePlayed({_game->hasPlayerWon(), std::nullopt});
}

void LevelGame::onDispose() {
    if (_game) {
        // A game that has ended was already stopped by end.
        if (_phase == Phase::Playing) _game->stop();
        _game->purge();
        disposeAndClear(_game);
    }
    _sheetUse.dispose();
    EventDispatcher::onDispose();
}

}  // namespace vorlax
