#pragma once

#include "pellor/orbek/game70/Game70Tickets.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Never loses sight of the winning ticket.
class Game70Bot : public BotFor<Game70Tickets> {
public:
    using BotFor::BotFor;

private:
    void think() override {
        for (const auto& ticket : game.tickets()) {
            if (game.touchable() && ticket->winner()) tap(ticket->position());
        }
    }
};

}  // namespace vorlax
