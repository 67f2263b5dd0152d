/*
 * Plays two card games through simulated taps and checks how cards are dealt, when taps are
 * ignored and when a game is won. Timing carries much of the meaning: waits are chosen to fall
 * just before or just after a preview, lock or move ends. Cards are looked up through the running
 * game, because shuffles and matches change their places while a test runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "pellor/orbek/game22/Game22Memory.h"
#include "pellor/orbek/game43/Game43Pairs.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

TEST(Game22, EveryCardHasABugAndAPlaceOfItsOwnEvenWhenTheGridIsTooSmall) {
    TestApp app;
    GameTrial trial(app, "Game22Memory", {{"cols", 5}, {"rows", 4}, {"total_cards", 25}});
    trial.begin();
    app.wait(6.7);
    std::set<int> bugs;
    std::set<std::pair<double, double>> places;
    for (const auto& card : trial.game<Game22Memory>().cards()) {
        bugs.insert(card->id());
        places.emplace(card->x, card->y);
        EXPECT_EQ(card->alpha, 1);
    }
    // The grid has 5 * 4 = 20 cells, so 20 of the 25 requested cards are dealt. Sets drop
    // duplicates, so a size of 20 proves that no bug or place is shared.
    EXPECT_EQ(bugs.size(), 20u);
    EXPECT_EQ(places.size(), 20u);
}

TEST(Game22, AWrongCardReshufflesAndLocksWhileAFoundOneStaysOutOfTheWay) {
    TestApp app;
    GameTrial trial(app, "Game22Memory");
    trial.begin();
    const auto& cards = trial.game<Game22Memory>().cards();
    app.wait(3.5);
    app.tap(*cards[1]);
    EXPECT_FALSE(cards[1]->isCollected()) << "a preview takes no taps";
    app.wait(3.5);
    app.tap(*cards[1]);
    // Copies, to be compared with the places after the reshuffle.
    const Point found = cards[1]->position(), before = cards[0]->position();
    app.tap(*cards[5]);
    app.wait(1.8);
    // Still locked 1.8 seconds after the wrong card. This card is the last one needed, so an
    // accepted tap would have won the game.
    app.tap(*cards[0]);
    EXPECT_FALSE(trial.game().hasWon());
    app.wait(0.3);
    EXPECT_EQ(cards[1]->position(), found);
    EXPECT_NE(cards[0]->position(), before);

    // Puts the found card exactly over the one still needed; the tap only wins if the found card
    // does not catch it.
    cards[1]->setPosition(cards[0]->position());
    app.tap(*cards[0]);
    EXPECT_TRUE(trial.game().hasWon());
    // The result arrives between 1.3 and 1.5 seconds after the win.
    EXPECT_FALSE(trial.play(GameTrial::Player::Nobody, 1.3));
    EXPECT_TRUE(trial.play(GameTrial::Player::Nobody, 0.2));
}

/// A card still in the grid that matches the front of the belt, or one that does not.
const Obj43Card& gridCard(const Game43Pairs& game, bool matching) {
    // Collected cards are no longer touchable and are skipped. The result depends on the current
    // front of the belt, so it has to be asked for again after each move.
    for (const auto& card : game.grid().cards()) {
        if (card->touchable && (card->id() == game.conveyor().currentID()) == matching) return *card;
    }
    throw std::logic_error("no such card");
}

TEST(Game43, TheBeltCarriesAPartnerForEveryCardAndTheRestMatchNothing) {
    TestApp app;
    // Eight columns give 24 grid cards, and 24 partners plus 5 others make 29. Three columns give
    // 9, and the belt is filled up to 20, leaving 11 without a partner.
    for (const auto& [columns, onBelt, unmatched] : {std::tuple{8, 29u, 5u}, {3, 20u, 11u}}) {
        GameTrial trial(app, "Game43Pairs", {{"grid_x", columns}});
        const auto& game = trial.game<Game43Pairs>();
        std::multiset<int> belt;
        for (const auto& card : game.conveyor().cards()) belt.insert(card->id());
        EXPECT_EQ(belt.size(), onBelt);
        EXPECT_EQ(std::ranges::count_if(game.conveyor().cards(), [](auto& card) { return card->visible; }),
                  10);
        // Extracting removes a single copy, so two grid cards with the same id need two partners
        // on the belt.
        for (const auto& card : game.grid().cards()) EXPECT_TRUE(belt.extract(card->id()));
        for (const auto& card : game.grid().cards()) EXPECT_FALSE(belt.contains(card->id()));
        EXPECT_EQ(belt.size(), unmatched);
    }
}

TEST(Game43, AMissSendsTheFrontCardBackAndOnlyAMatchPassesAMovingQueue) {
    TestApp app;
    GameTrial trial(app, "Game43Pairs", {{"random_cards", 0}});
    trial.begin();
    const auto& game = trial.game<Game43Pairs>();
    const auto& queue = game.conveyor().cards();
    // A copy of the order at the start, while queue keeps following the belt.
    const auto before = queue;
    app.wait(0.5);

    const Obj43Card& missed = gridCard(game, false);
    app.tap(missed);
    // The belt is still moving after the miss, so neither this second miss nor the skip advances
    // it; the match below does.
    app.tap(gridCard(game, false));
    app.tap(*game.skipBtn());
    EXPECT_EQ(queue.front(), before[1]);
    app.tap(gridCard(game, true));
    EXPECT_EQ(queue.front(), before[2]);
    EXPECT_EQ(game.grid().cardsRemaining, 23);

    app.wait(0.5);
    EXPECT_EQ(queue.size(), 23u);
    EXPECT_EQ(queue.back(), before[0]);
    app.tap(missed);
    EXPECT_EQ(queue.front(), before[2]) << "a missed card is blocked for a second";
    app.wait(0.5);
    // The front moves on whether this card now matches or misses again, so the check only shows
    // that the block has ended.
    app.tap(missed);
    EXPECT_EQ(queue.front(), before[3]);
}

TEST(Game43, TheOnlyCardComesBackToTheFrontAfterASkip) {
    TestApp app;
    GameTrial trial(app, "Game43Pairs", {{"random_cards", 0}});
    trial.begin();
    const auto& game = trial.game<Game43Pairs>();
    while (game.grid().cardsRemaining > 1) {
        app.tap(gridCard(game, true));
        // Lets the belt settle before the next card is chosen.
        app.wait(0.4);
    }
    const Obj43Card& last = gridCard(game, true);
    const Rectangle window = game.conveyor().cards().front()->bounds();
    app.tap(*game.skipBtn());
    // The skipped card is on its way round, so its partner finds nothing to match yet.
    app.tap(last);
    EXPECT_FALSE(trial.game().hasWon());
    app.wait(0.6);
    EXPECT_EQ(game.conveyor().cards().front()->bounds(), window);
    app.tap(last);
    EXPECT_TRUE(trial.game().hasWon());
}

}  // namespace
}  // namespace vorlax
