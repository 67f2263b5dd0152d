/*
 * Hosts one mini-game outside the arcade's own screens. The constructor empties the stage, loads
 * the sheets, then builds and shows the game; `begin` starts it, and `play` waits until the bots'
 * record has a last game. Completion leads to `onComplete`, which stops the game and, by default,
 * purges and disposes it, while the `Ref` held here keeps the object alive for reading.
 */
#include "tests/support/GameTrial.h"

#include <stdexcept>

#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "managers/SyncGameManager.h"

namespace vorlax {
namespace {

// Five minutes, against the 60 seconds of the usual clock. The final gets no clock from `begin`,
// so for it this is the only limit set here.
constexpr double kLongestGameSeconds = 300;

Ref<GameDO> firstOfClass(TestApp& app, std::string_view className) {
    for (const auto& difficulty : GameTrial::allDifficulties(app)) {
        if (difficulty->initClass() == className) return difficulty;
    }
    throw std::runtime_error(concat("the games file has no ", className));
}

}  // namespace

// The final is recognised by its address, so `difficulty` must be the very object that the manager
// holds; a copy of it would be hosted as an ordinary game.
GameTrial::GameTrial(TestApp& app, const GameDO& difficulty, std::optional<GameSettings> settings)
    : _app(app), _isFinal(GameManager::finalGameDO() == &difficulty) {
    Stage& stage = app.emptyStage();
    const GameClass gameClass = GameManager::getGameClassByString(difficulty.initClass());
    if (!gameClass) throw std::runtime_error("there is no class " + difficulty.initClass());
    const auto sheets = SheetLease::load(difficulty.spritesheets(), this, [] {});
    if (!app.until([&] { return sheets->isLoaded(); })) throw std::runtime_error("the sheets did not load");
    _sheets = sheets;
    if (_isFinal) SyncGameManager::init(EpisodeManager::episodes().front().slideID);

    _game = gameClass(_isFinal ? GameManager::worlds().back() : GameManager::getWorld(difficulty.worldID()),
                      kSeconds);
    _game->init(settings ? *settings : difficulty.settings());
    _game->addEventListener(GameEvent::COMPLETE, this, &GameTrial::onComplete);
    stage.addChild(_game->displayStaring());
}

GameTrial::GameTrial(TestApp& app, std::string_view className, const GameSettings& settings)
    : GameTrial(app, *firstOfClass(app, className), settings) {}

GameTrial::~GameTrial() {
    _game->dispose();
}

std::vector<Ref<GameDO>> GameTrial::allDifficulties(TestApp& app) {
    app.finishLoading();
    std::vector<Ref<GameDO>> all;
    for (const auto& world : GameManager::worlds())
        all.insert(all.end(), world->games.begin(), world->games.end());
    all.push_back(GameManager::finalGameDO());
    return all;
}

void GameTrial::begin() {
    _game->enter();
    _game->start();
    // The final is never played in the arcade: it keeps its sheets and its own time.
    if (_isFinal) return;
    disposeAndClear(_sheets);
    // The call belongs to `this`, which lets `onComplete` cancel it: a game that ends after 20
    // seconds must not be told at 60 that its time is up.
    delayedCall(kSeconds, this, [this] { _game->timeUp(); });
}

bool GameTrial::play(Player player, double seconds) {
    _bots.setEnabled(player == Player::Bot);
    return _app.until([this] { return _bots.lastGame().has_value(); }, seconds);
}

GameResult GameTrial::finish(Player player) {
    if (!play(player, kLongestGameSeconds)) throw std::runtime_error("the game did not end");
    return result();
}

void GameTrial::onComplete() {
    killDelayedCallsOf(this);
    _game->stop();
    if (!disposeOnCompletion) return;
    _game->purge();
    _game->dispose();
}

}  // namespace vorlax
