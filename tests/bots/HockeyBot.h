#pragma once

#include <deque>

#include "pellor/orbek/objects/HockeyGame.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Plays all four air-hockey games. It slides towards where the ball seemed bound a moment ago, so a late
/// deflection beats it as it would a person.
class HockeyBot : public BotFor<HockeyGame> {
public:
    using BotFor::BotFor;

private:
    void think() override;
    double landingX() const;

    std::deque<double> _guesses;
};

}  // namespace vorlax
