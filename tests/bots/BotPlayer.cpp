/*
 * Ties a bot to the running game through the game's entered and stopped notices. Entering sets up
 * a watch that ends with the game, and a frame listener that makes the bot if need be and steps
 * it; stopping records the result. Both the game's end and `forgetGame` go through the watch's
 * disposal, which clears the bot and the game pointer together.
 */
#include "tests/bots/BotPlayer.h"

#include <algorithm>

#include "pellor/orbek/core/AbstractGame.h"
#include "platform/scene/Layer.h"
#include "tests/bots/ThreadCpuClock.h"

namespace vorlax {

/// Ends with the game, however that goes, so that the bot never outlives it.
class BotPlayer::Watch : public Object {
public:
    explicit Watch(BotPlayer& player) : _player(player) {}

private:
    void onDispose() override {
        _player._bot.reset();
        _player._game = nullptr;
    }

    BotPlayer& _player;
};

BotPlayer::BotPlayer(bool enabled) : _enabled(enabled) {
    AbstractGame::observers().addEventListener(AbstractGame::ENTERED, this, &BotPlayer::onEntered);
    AbstractGame::observers().addEventListener(AbstractGame::STOPPED, this, &BotPlayer::onStopped);
}

BotPlayer::~BotPlayer() {
    forgetGame();
}

void BotPlayer::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _bot.reset();
}

void BotPlayer::onEntered(GameNotice& notice) {
    // Must come before `_game` is set, because disposing of the old watch clears that pointer.
    forgetGame();
    _game = &notice.game;
    _enteredAt = Clock::getTimer();
    _firstTouch.reset();
    _watch = make<Watch>(*this);
    _watch->endWith(*_game);
    G::stage->addEventListener(Event::ENTER_FRAME, _watch, [this] { onFrame(); });
}

void BotPlayer::onStopped(GameNotice& notice) {
    AbstractGame& game = notice.game;
    if (&game != _game) return;
    const double seconds = secondsSinceEntered();
    const bool won = game.hasPlayerWon();
    // With a negative score the time left counts instead: 20 s less 12.5 s gives 750. A win that
    // comes to nothing still scores 10.
    const int score = game.score() >= 0 ? game.score() : toInt32((game.duration() - seconds) * 100);
    _lastGame = {won, won && score <= 0 ? 10 : std::max(score, 0), seconds, _firstTouch};
    forgetGame();
}

void BotPlayer::onFrame() {
    if (_enabled && !_bot) _bot = makeBot(*_game);
    if (_bot) {
        const double start = threadCpuMs();
        _bot->step();
        _thinkingMs += threadCpuMs() - start;
    }
    if (_bot && _bot->hasTouched() && !_firstTouch) _firstTouch = secondsSinceEntered();
}

double BotPlayer::secondsSinceEntered() const {
    return static_cast<double>(Clock::getTimer() - _enteredAt) / 1000;
}

void BotPlayer::forgetGame() {
    disposeAndClear(_watch);
}

}  // namespace vorlax
