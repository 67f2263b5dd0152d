/*
 * Plays the tick counting game by reading its buttons and the visible ticks lying in the pile. The
 * helpers find a right or wrong button, wait until it can be tapped and count the pile. The tests
 * use them to check the numbers offered, what an answer shows and costs, and how fast the pile is
 * cleared.
 */
#include <gtest/gtest.h>

#include <set>

#include "pellor/orbek/game63/Game63TickCount.h"
#include "pellor/orbek/objects/TickGold.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

Obj63Button& buttonThatIs(bool right, const Game63TickCount& game) {
    // Takes the first match and does not check for the end, so a button of the wanted kind must
    // exist.
    return **std::ranges::find(game.buttons(), right, &Obj63Button::isCorrectGuess);
}

void answer(TestApp& app, const Game63TickCount& game, Obj63Button& button) {
    // canTouch() alone is not enough: a button still sliding to its place could be missed by the
    // tap.
    ASSERT_TRUE(app.until([&] { return game.canTouch() && button.x == game.shownX(button); }));
    app.tap(button);
}

int ticksInThePile(TestApp& app) {
    return static_cast<int>(std::ranges::count_if(app.findAll<TickGold>(), [](const TickGold* tick) {
        return tick->visible && tick->position().length() < 20;
    }));
}

TEST(Game63, TheNumberOfTicksThatStayIsOnExactlyOneButton) {
    const GameSettings usual;
    const GameSettings fewest{
        {"minimum_ticks", 1}, {"maximum_ticks", 1}, {"minimum_bugs", 1}, {"maximum_bugs", 1}};
    const GameSettings noGap{
        {"minimum_time", 0}, {"maximum_time", 0}, {"item_speed", 0.5}, {"maximum_ticks", 20}};
    TestApp app;
    for (const GameSettings& settings : {usual, fewest, noGap}) {
        GameTrial trial(app, "Game63TickCount", settings);
        auto& game = trial.game<Game63TickCount>();
        // Started by hand, so that no clock ends it.
        game.enter();
        game.start();
        for (int turn = 0; turn < 12; ++turn) {
            app.wait(14);
            std::set<int> numbers;
            for (const auto& button : game.buttons()) {
                const int number = std::stoi(button->text());
                numbers.insert(number);
                EXPECT_EQ(button->isCorrectGuess, number == ticksInThePile(app));
            }
            ASSERT_TRUE(numbers.contains(ticksInThePile(app)));
            // Six different numbers with a span of 5 can only be consecutive, such as 5 to 10.
            EXPECT_EQ(numbers.size(), 6u);
            EXPECT_EQ(*numbers.rbegin() - *numbers.begin(), 5);
            EXPECT_GE(*numbers.begin(), settings == fewest ? 1 : 5);
            // Answers wrongly on purpose, since right answers would add up to a win and end the
            // turns.
            answer(app, game, buttonThatIs(false, game));
        }
    }
}

TEST(Game63, AWrongAnswerShowsTheRightOneAndOnlyLosesTheTurn) {
    TestApp app;
    GameTrial trial(app, "Game63TickCount", {{"target_score", 2}});
    trial.begin();
    const auto& game = trial.game<Game63TickCount>();
    answer(app, game, buttonThatIs(true, game));
    ASSERT_TRUE(app.until([&] { return game.canTouch(); }));

    Obj63Button& wrong = buttonThatIs(false, game);
    answer(app, game, wrong);
    for (const auto& button : game.buttons()) {
        EXPECT_EQ(button->shows(Obj63Button::ID_CORRECT), button->isCorrectGuess);
        EXPECT_EQ(button->shows(Obj63Button::ID_INCORRECT), button.get() == &wrong);
    }
    // Tapped directly, because answer() would wait for the next turn and the tap would then count.
    app.tap(buttonThatIs(true, game));
    EXPECT_FALSE(trial.isOver()) << "a second try does not count";

    ASSERT_TRUE(app.until([&] { return game.canTouch(); }));
    EXPECT_FALSE(wrong.shows(Obj63Button::ID_INCORRECT));
    answer(app, game, buttonThatIs(true, game));
    // The first turn gave one point and the second none, so this answer reaches the target of 2.
    EXPECT_TRUE(trial.isOver());
    EXPECT_TRUE(trial.game().hasWon());
}

TEST(Game63, AnAnswerBeforeTheLastFlightsStillClearsThePile) {
    TestApp app;
    GameTrial trial(app, "Game63TickCount",
                    {{"minimum_ticks", 1},
                     {"maximum_ticks", 1},
                     {"maximum_bugs", 2},
                     {"minimum_fake_ticks", 9},
                     {"maximum_fake_ticks", 9}});
    trial.begin();
    const auto& game = trial.game<Game63TickCount>();
    answer(app, game, buttonThatIs(true, game));
    app.wait(1.4);
    for (const auto& picture : app.find<Obj63Swarm>()->children()) EXPECT_LT(picture->width(), 3);
    // Together with the wait before, the next turn must open within 1.6 s of the answer.
    EXPECT_TRUE(app.until([&] { return game.canTouch(); }, 0.2));
}

}  // namespace
}  // namespace vorlax
