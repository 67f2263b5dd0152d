#pragma once

#include "pellor/orbek/game11/Game11Catapult.h"
#include "pellor/orbek/game12/Game12SquareThrow.h"
#include "pellor/orbek/game13/Game13RotatingRocker.h"
#include "pellor/orbek/game14/Game14PushDown.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Pulls each tick back as soon as it is loaded, and lets go once `aim` likes the shot.
template <class Game>
class CatapultBot : public BotFor<Game> {
public:
    using BotFor<Game>::BotFor;

protected:
    /// The velocity to launch at, or none to hold on.
    virtual std::optional<Point> aim() = 0;

    Point base() const { return this->game.catapult().basePoint(); }
    double tickRadius() const { return this->game.catapult().tickRadius(); }
    double topSpeed() const { return this->game.catapult().maxPull() * this->game.catapult().force; }
    /// Where a tick launched at this velocity sets off from.
    Point startFor(Point velocity) const { return base() - velocity / this->game.catapult().force; }

private:
    void think() final {
        if (!this->game.catapult().loadedBullet()) return;
        if (!this->isDown()) {
            this->down(base());
            this->wait(0.1);
        } else if (const auto velocity = aim()) {
            this->move(startFor(*velocity));
            this->up();
        }
    }
};

/// Leads the gliding ice, and waits for a gap between the bugs.
class Game11Bot : public CatapultBot<Game11Catapult> {
public:
    using CatapultBot::CatapultBot;

private:
    std::optional<Point> aim() override;

    /// Where the ice and each bug were a frame ago, if the bot was looking then.
    std::vector<Point> _seen;
    int _framesWaited = 0;
};

/// Lobs each tick at the clearest spot of the square's near side, and makes up for those it loses.
class Game12Bot : public CatapultBot<Game12SquareThrow> {
public:
    using CatapultBot::CatapultBot;

private:
    std::optional<Point> aim() override;
    /// How near the shot's way comes to the black hole, the square's edges and the resting ticks.
    double clearance(Point velocity) const;

    std::optional<Point> _lastShot;
    int _heldBeforeShot = 0;
    std::vector<Point> _failedShots;
};

/// Fires when a section with a light to spare will be facing the catapult as the tick arrives.
class Game13Bot : public CatapultBot<Game13RotatingRocker> {
public:
    using CatapultBot::CatapultBot;

private:
    std::optional<Point> aim() override;
};

/// Shoots at the empty hole that has the clearest way, and at attackers once all are filled.
class Game14Bot : public CatapultBot<Game14PushDown> {
public:
    using CatapultBot::CatapultBot;

private:
    std::optional<Point> aim() override;
    std::optional<Point> aimAtAttacker() const;
    std::optional<Point> aimAtHole() const;
    /// Off the top or the bottom wall into an empty hole, for when none is in a straight line. Tells whether
    /// there was one but for a guard in its way.
    std::optional<Point> bankShot(bool& isGuardedNow) const;
    /// Anywhere towards the disc, in the hope of a bounce, while no guard is in the way there.
    std::optional<Point> luckyShot() const;
    static Point bounced(Point velocity);
    /// The empty holes that a straight shot can drop into, each with the angle to shoot at, as they are or
    /// once that one is filled.
    std::vector<std::pair<const Obj14Hole*, double>> holesInReach(const Obj14Hole* filled = nullptr) const;
    bool isAnyHoleInReach() const;
    /// Whether a guard will be near that way when a tick passes at that speed, having flown so long before.
    bool isGuarded(Point from, Point to, double secondsBefore = 0, std::optional<double> speed = {}) const;

    /// The first hole, empty or filled, that a tick going that way comes to, and how far it goes before.
    struct OnWay {
        const Obj14Hole* hole;
        double distance;
    };
    OnWay firstHoleOnWay(Point from, double angle, const Obj14Hole* filled = nullptr) const;

    int _framesSinceShot = 0;
};

}  // namespace vorlax
