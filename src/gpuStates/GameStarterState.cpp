/*
 * Runs a single play of a game, from loading its sheets to showing how it went. Control passes
 * along a chain of callbacks: onReady() asks for the sheets, onSpritesheetsLoaded() starts the
 * game and the clock, onGameComplete() settles the score, and showResults() follows a short fade.
 * The ways out, by button, by failure or from the results, go through windDown(), which cuts the
 * chain wherever it stands. The game is torn down in stopGame() alone, which may be called again
 * without effect.
 */
#include "gpuStates/GameStarterState.h"

#include <algorithm>
#include <cctype>

#include "G.h"
#include "dataObjects/PowerupDO.h"
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "gpuStates/arcade/GameResults.h"
#include "kestrix/Kestrix.h"
#include "managers/GameManager.h"
#include "pellor/orbek/core/AbstractGame.h"
#include "platform/runtime/Runtime.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "stavel/utils/StringFormat.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr int kGameSeconds = 60;
constexpr int kPowerupSeconds = 10;
constexpr double kPowerupVolume = 0.25;
constexpr double kSheetPauseSeconds = 0.1;
/// A win is worth something, even with no time left.
constexpr int kLeastWinningScore = 10;
constexpr double kOverlayAlpha = 0.1;
constexpr double kOverlayFadeSeconds = 1;
constexpr double kLeaveDelay = 0.5;

// Makes the clock 70 or 50 seconds long instead of 60. Other power-ups leave it alone.
int secondsAddedBy(int powerupID) {
    switch (powerupID) {
        case PowerupDO::TIME_INC: return kPowerupSeconds;
        case PowerupDO::TIME_DEC: return -kPowerupSeconds;
        default: return 0;
    }
}

Kestrix::Labels gameLabels(const GameDO& game) {
    const std::string name = StringFormat::lowerCase(game.name());
    return {{"vorlax_level", std::to_string(game.worldID())},
            {"vorlax_mode", "play-without-tv"},
            {"vorlax_game", name}};
}

}  // namespace

GameStarterState::GameStarterState() : _gameDO(G::currentGame), GAME_TIME(kGameSeconds) {
    _btnBar->right = {{ButtonBar::PAUSE_BTN, [this] { onPauseOrHomeClicked(); }}};
    // The flag is cleared as it is read, so one power-up serves one play, and a retry starts from
    // the plain 60 seconds unless the flag is set again.
    if (std::exchange(G::currentGamePoweredUp, false)) {
        GameAudio::playSFX(GameAudio::ten_sec_power_up, kPowerupVolume);
        GAME_TIME += secondsAddedBy(toInt(_gameDO->powerups()));
    }
}

AbstractGame* GameStarterState::game() const {
    return _game.get();
}

void GameStarterState::onReady() {
    VorlaxState::onReady();
    // Checked before any music or sheet is asked for, so an unknown class leads straight back to
    // the world.
    if (!GameManager::getGameClassByString(_gameDO->initClass())) {
        logError("[ GameStarterState ] There is no game of the class '", _gameDO->initClass(), "'");
        return returnToWorld(0);
    }
    playMusic(GameAudio::byName(concat("GameMusic", _gameDO->worldID())));
    // The lease belongs to `_sheetUse` rather than to the screen, so it can be ended by itself, as
    // soon as the game runs or the player leaves.
    SheetLease::load(
        _gameDO->spritesheets(), &_sheetUse, [this] { onSpritesheetsLoaded(); }, kSheetPauseSeconds,
        [this] { returnToWorld(0); });
}

// Repeats what windDown() does for the sheets and the game, for a screen that is purged without
// having gone through it. Memory is reclaimed last, when the game has been let go.
void GameStarterState::onPurge() {
    _sheetUse.dispose();
    stopGame();
    VorlaxState::onPurge();
    // A game leaves much memory behind.
    Runtime::current().reclaimMemory();
}

void GameStarterState::onSpritesheetsLoaded() {
    _game = GameManager::makeGame(*_gameDO, GAME_TIME);
    if (!_game) return returnToWorld(0);
    _game->addEventListener(GameEvent::COMPLETE, this, &GameStarterState::onGameComplete);
    _content->addChild(_game->displayStaring());

    // The clock comes first, so that a game that ends within its start stops it again.
    _startTime = Clock::getTimer();
    addEventListener(Event::ENTER_FRAME, this, &GameStarterState::onTimerEvent);
    _game->enter();
    _game->start();
    Kestrix::track(Kestrix::GAMEPLAY, gameLabels(*_gameDO));
    _sheetUse.dispose();
}

// The score falls by 100 a second. With 60 seconds on the clock and 12,345 ms gone, 47,655 ms are
// left and the score is 4765. Once time is up, timeUp() is called on every frame until stopGame()
// removes this listener.
void GameStarterState::onTimerEvent() {
    const std::int64_t millisecondsLeft = GAME_TIME * 1000 - (Clock::getTimer() - _startTime);
    _score = static_cast<int>(millisecondsLeft / 10);
    if (millisecondsLeft <= 0) _game->timeUp();
}

void GameStarterState::onGameComplete() {
    // The result and the score must be read before stopGame(), which lets go of the game.
    _hasWon = _game->hasWon();
    // A score below zero means that the game keeps none, and the clock's value stands. A win that
    // comes to 0 either way is raised to 10, while a loss is not.
    if (_game->score() >= 0) _score = _game->score();
    if (_hasWon && _score <= 0) _score = kLeastWinningScore;
    stopGame();
    GameManager::submitGameScore(_gameDO, _score);
    GameManager::notePlayed({_hasWon, _gameDO->prevScore()});

    GameAudio::fadeOutMusic(_music);
    const auto overlay = _content->add<Quad>(_stageWidth, _stageHeight, 0x000000);
    overlay->alpha = 0;
    // Kept so that windDown() can cancel the fade. Otherwise the results could open on a screen
    // that is already leaving.
    _fadeToResults =
        tween(overlay, kOverlayFadeSeconds).alpha(kOverlayAlpha).onComplete(this, [this] { showResults(); });
}

// Empties `_game` first, so a call that comes back here during the teardown finds nothing to do,
// while the local reference keeps the game alive to the end. The listeners go before stop(), so
// that stopping cannot count as completing.
void GameStarterState::stopGame() {
    const Ref<AbstractGame> game = std::exchange(_game, nullptr);
    if (!game) return;
    removeEventListener(Event::ENTER_FRAME, this, &GameStarterState::onTimerEvent);
    game->removeEventListeners(GameEvent::COMPLETE, this);
    game->stop();
    game->purge();
    game->dispose();
}

void GameStarterState::showResults() {
    _btnBar->empty();
    _btnBar->left = {{ButtonBar::HOME_BTN, [this] { onPauseOrHomeClicked(); }}};
    _btnBar->reload();

    track("gameplay-result", _hasWon ? "gameplay-win" : "gameplay-lose");
    GameAudio::playUnlessPlaying(_hasWon ? GameAudio::WinSting : GameAudio::LoseSting);
    playMusic(_hasWon ? GameAudio::ResultMusic1 : GameAudio::ResultMusic2);

    _results = _content->add<GameResults>(_gameDO, _hasWon);
    _results->addEventListener(GameResults::REPLAY, this,
                               [this] { leaveResultsFor<GameStarterState>("retry"); });
    _results->addEventListener(GameResults::CONTINUE, this,
                               [this] { leaveResultsFor<Arcade_WorldState>("continue"); });
}

void GameStarterState::playMusic(Sound music) {
    // Remembered because fading out needs to know which piece is playing: the world's own or one
    // of the two for the results.
    _music = music;
    GameAudio::playMusic(music);
}

void GameStarterState::track(std::string_view actionType, std::string_view actionName) const {
    Kestrix::trackHidden(actionType, actionName, gameLabels(*_gameDO));
}

// Serves the pause button during play and the home button on the results. Pausing is not resumed:
// the game ends at once, and the world opens half a second later.
void GameStarterState::onPauseOrHomeClicked() {
    track("gameplay-pause", "gameplay-paused");
    returnToWorld(kLeaveDelay);
}

template <class Screen>
void GameStarterState::leaveResultsFor(std::string_view choice) {
    // Comes before the tracking, so a second tap is neither counted nor animated. A choice is
    // recorded as, for example, "won-retry" or "lost-continue".
    if (!windDown()) return;
    track("retry-or-continue", concat(_hasWon ? "won-" : "lost-", choice));
    _results->animOut([] { StateManagerGpu::setState<Screen>(); });
}

// The delay holds back only the change of screen. The game, the sheets and the music are wound
// down immediately.
void GameStarterState::returnToWorld(double delay) {
    if (windDown()) delayedCall(delay, this, [] { StateManagerGpu::setState<Arcade_WorldState>(); });
}

bool GameStarterState::windDown() {
    if (!beginLeaving()) return false;
    // Ending the lease here keeps sheets that arrive late from starting a game after the player
    // has left.
    _sheetUse.dispose();
    stopGame();
    disposeAndClear(_fadeToResults);
    GameAudio::fadeOutMusic(_music);
    return true;
}

}  // namespace vorlax
