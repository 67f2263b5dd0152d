#pragma once

#include "pellor/orbek/game31/Game31CogOfDoom.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Keeps a finger on the cog, and turns a dark lamp to where the ball is heading; or a gap, when none is
/// near.
class Game31Bot : public BotFor<Game31CogOfDoom> {
public:
    using BotFor::BotFor;

private:
    void think() override;
    /// The angle about the cog's centre at which the ball will reach the lamps.
    double arrivalAngle() const;
    double bestRotation() const;

    Point _heading;
    double _grip = 0;
    bool _hasGrip = false;
};

}  // namespace vorlax
