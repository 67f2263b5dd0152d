#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "pellor/orbek/core/AbstractGame.h"

namespace vorlax {

/// Plays one mini-game. It may read the game's state, but acts only through one finger, at a quick person's
/// pace: a finger comes down 0.15 s after the decision at the earliest, and at most five times a second.
///
/// The actions are queued, one to a frame; `think` is asked for more whenever the queue is empty.
class Bot {
public:
    /// A place on the stage, looked up only when the finger gets there, for things that move.
    using Place = std::function<Point()>;

    virtual ~Bot();

    void step();
    /// Whether a finger of this bot has come down yet.
    bool hasTouched() const { return _hasTouched; }

protected:
    virtual void think() = 0;

    void down(Place place);
    void down(Point at) { down(fixed(at)); }
    void move(Place place);
    void move(Point to) { move(fixed(to)); }
    void up();
    void tap(Place place);
    void tap(Point at) { tap(fixed(at)); }
    void tap(Arg<DisplayObject> object) { tap(following(object)); }
    /// Moves the finger, which is down, evenly to the place.
    void slide(Place place, double seconds);
    void wait(double seconds);

    bool isDown() const { return _isDown; }
    Point finger() const { return _finger; }

    static Place fixed(Point at);
    /// The middle of the object on the stage, wherever it is by then.
    static Place following(Arg<DisplayObject> object);

private:
    void touch(TouchPhase phase, Point at);

    /// Each gives true once it is done.
    std::deque<std::function<bool()>> _actions;
    Point _finger;
    bool _isDown = false;
    bool _hasTouched = false;
    std::int64_t _nextDownFrame = 0;
};

/// A bot for one class of game.
template <class GameType>
class BotFor : public Bot {
public:
    using Game = GameType;

    explicit BotFor(Game& game) : game(game) {}

protected:
    Game& game;
};

/// The bot that plays this game; none if it has none.
std::unique_ptr<Bot> makeBot(AbstractGame& game);

}  // namespace vorlax
