#pragma once

#include <optional>

#include "tests/bots/Bot.h"

namespace vorlax {

struct GameResult {
    bool won = false;
    /// As the arcade would score it.
    int score = 0;
    double seconds = 0;
    /// When the bot's finger first came down, from the start; none if it never touched.
    std::optional<double> firstTouch;
};

/// Follows whichever mini-game is running, under any host: lets its bot play it, and notes how it ends.
/// Declare it after the `TestApp`.
class BotPlayer : public Object {
public:
    explicit BotPlayer(bool enabled = true);
    ~BotPlayer() override;

    void setEnabled(bool enabled);
    /// The game between its `enter` and its `stop`, or none.
    AbstractGame* runningGame() const { return _game; }
    const std::optional<GameResult>& lastGame() const { return _lastGame; }
    /// The CPU time that its bots have spent thinking, in milliseconds: a player's, not the game's.
    double thinkingMs() const { return _thinkingMs; }

private:
    class Watch;

    void onEntered(GameNotice& notice);
    void onStopped(GameNotice& notice);
    void onFrame();
    void forgetGame();
    double secondsSinceEntered() const;

    bool _enabled;
    AbstractGame* _game = nullptr;
    Ref<Object> _watch;
    std::unique_ptr<Bot> _bot;
    std::int64_t _enteredAt = 0;
    std::optional<double> _firstTouch;
    std::optional<GameResult> _lastGame;
    double _thinkingMs = 0;
};

}  // namespace vorlax
