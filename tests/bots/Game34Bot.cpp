/*
 * Each turn drags one uncovered tick to the platform, or does nothing if none is wide enough.
 */
#include "tests/bots/Game34Bot.h"

#include "pellor/orbek/game34/Obj34TickOrTrick.h"

namespace vorlax {

void Game34Bot::think() {
    Obj34TickOrTrick* newest = nullptr;
    for (const auto& item : game.itemsInFlight()) {
        auto* tick = dynamic_cast<Obj34TickOrTrick*>(item.get());
        // A later match replaces an earlier one, so the last wins.
        if (tick && tick->isTick() && !tick->isCovered() && tick->width() > 15 * G::stageScale) newest = tick;
    }
    if (!newest) return;
    down(following(newest));
    slide(fixed(game.platformPoint()), 0.3);
    up();
    wait(0.1);
}

}  // namespace vorlax
