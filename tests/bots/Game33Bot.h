#pragma once

#include "pellor/orbek/game33/Game33MathBalls.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Taps the smallest free ball; when none is left, takes a moment to add up and drags them to the sum.
class Game33Bot : public BotFor<Game33MathBalls> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

}  // namespace vorlax
