/*
 * Plays by value: while any ball is active it taps the lowest, and once none is, it drags the
 * first ball to each pocket whose number equals the target.
 */
#include "tests/bots/Game33Bot.h"

namespace vorlax {
namespace {

constexpr double kSecondsToFindABall = 0.3;
constexpr double kSecondsToAddABall = 0.3;

}  // namespace

void Game33Bot::think() {
    if (!game.touchable()) return;
    Ref<Obj33CountingBall> smallest;
    for (const auto& ball : game.balls()) {
        if (ball->active() && (!smallest || ball->val() < smallest->val())) smallest = ball;
    }
    if (smallest) {
        wait(kSecondsToFindABall);
        tap(smallest);
        return;
    }

    // Grows with the count: four balls make it wait 1.2 seconds.
    wait(kSecondsToAddABall * static_cast<double>(game.balls().size()));
    down(following(game.balls().front()));
    for (const auto& pocket : game.pockets()) {
        if (pocket->val() == game.targetNum()) slide(fixed(pocket->position()), 0.4);
    }
    up();
    wait(0.1);
}

}  // namespace vorlax
