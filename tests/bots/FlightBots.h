#pragma once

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

    void think() override;
    Lane chooseLane(double reach) const;
    static double laneOffset(double reach);

    std::vector<Point> _landed;
    Point _lastSeen;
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
