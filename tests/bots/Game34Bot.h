#pragma once

#include "pellor/orbek/game34/Game34TickOrTrick.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Drags the newest tick that is large enough to grab onto the platform. It trusts no covered face.
class Game34Bot : public BotFor<Game34TickOrTrick> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

}  // namespace vorlax
