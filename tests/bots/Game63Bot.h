#pragma once

#include "pellor/orbek/game63/Game63TickCount.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Taps the right number once the buttons are in place.
class Game63Bot : public BotFor<Game63TickCount> {
public:
    using BotFor::BotFor;

private:
    void think() override {
        if (!game.canTouch()) return;
        for (const auto& button : game.buttons()) {
            if (button->isCorrectGuess && button->x == game.shownX(*button)) tap(button);
        }
    }
};

}  // namespace vorlax
