#pragma once

#include <array>
#include <optional>

#include "pellor/orbek/game61/Game61CoinPush.h"
#include "pellor/orbek/game64/Game64Fly.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Flicks each tick along the top or the bottom of the field, clear of the bugs, just hard enough.
class Game61Bot : public BotFor<Game61CoinPush> {
public:
    using BotFor::BotFor;

private:
    struct Lane {
        /// -1 along the top, 1 along the bottom.
        double side;
        /// How far into the pad the tick is to come to rest.
        double slide;
    };

    /// What a lane has learnt of the flicks along it.
    struct Aim {
        /// Added to the height at which the finger aims on the pad.
        double dy = 0;
        /// The tick's speed on arrival over the finger's.
        double speedGain = 1;
    };
    struct Flight {
        int lane;
        /// Where the tick is meant to reach the pad.
        double arrivalY;
        double fingerSpeed;
    };

    void think() override;
    void learnFrom(const Obj61PushBall& tick);
    Lane chooseLane(double reach) const;
    bool meetsWaitingTick(double side) const;
    static Point startOf(double side);
    static double distanceToSegment(Point point, Point from, Point to);
    double speedFor(double slide) const;
    double slideAt(double speed) const;
    static double laneOffset(double reach);

    std::vector<Point> _landed;
    Point _lastSeen;
    std::array<Aim, 2> _aims;
    std::optional<Flight> _flight;
};

/// Holds the button that leads to the next gap.
class Game64Bot : public BotFor<Game64Fly> {
public:
    using BotFor::BotFor;

private:
    void think() override;
    int wantedDirection() const;

    int _held = Obj64Tick::STILL;
};

}  // namespace vorlax
