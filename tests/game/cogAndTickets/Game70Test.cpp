/*
 * Plays one final level from its opening titles to its end, with two earlier levels marked as won
 * beforehand. Three guesses follow one another: the winning ticket, a losing ticket touched just
 * before the winning one, and the winning ticket again. The banked count is read after the second
 * and the third.
 */
#include <gtest/gtest.h>

#include "managers/EpisodeManager.h"
#include "managers/SyncGameManager.h"
#include "pellor/orbek/game70/Game70Tickets.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

TEST(FinalLevel, OnlyTheWinningTicketBanksAndOnlyTheFirstFingerCounts) {
    TestApp app;
    GameTrial trial(app, "Game70Tickets", {{"tries", 3}, {"time_to_guess", 2}});
    const auto& game = trial.game<Game70Tickets>();
    const auto ticket = [&](bool winner) {
        return (*std::ranges::find_if(game.tickets(), [&](const auto& t) { return t->winner() == winner; }))
            ->position();
    };
    const auto untilGuess = [&] { ASSERT_TRUE(app.until([&] { return game.touchable(); }, 40)); };
    SyncGameManager::finalDelay = 2;
    // Two levels won here are why the correct third guess banks 2.
    for (const int level : {1, 4}) SyncGameManager::getGameDOByNo(level)->syncPlayed = GameDO::kWon;

    trial.begin();
    EXPECT_TRUE(app.hasText("The Final Level 2"));
    app.wait(2.1);
    EXPECT_TRUE(app.hasText("GO!"));
    app.wait(5);
    app.tap(ticket(true));
    untilGuess();
    app.wait(2.1);
    EXPECT_FALSE(game.touchable());

    untilGuess();
    // This finger lands on a losing ticket and stays down during the tap on the winner, so the
    // guess is lost and nothing is banked.
    Layer::broadcastTouch(1, TouchPhase::Began, ticket(false));
    app.tap(ticket(true));
    app.up(ticket(false), 1);
    EXPECT_EQ(EpisodeManager::zudoruzCount(), 0);

    untilGuess();
    app.tap(ticket(true));
    EXPECT_EQ(EpisodeManager::zudoruzCount(), 2);
    // Together these two put the end between 6.9 and 7.1 seconds after the guess.
    EXPECT_FALSE(trial.play(GameTrial::Player::Nobody, 6.9));
    EXPECT_TRUE(trial.play(GameTrial::Player::Nobody, 0.2));
}

}  // namespace
}  // namespace vorlax
