/*
 * Plays two games inside a simulated app and checks where their ticks end up. The TickFlick
 * fixture starts a Game61CoinPush trial and hands the waiting tick to launch(), after which the
 * tests advance the app's time and read the game's counters, positions and buttons. The pad test
 * builds its own app for each screen size and places the tick by hand. The last test moves the
 * tick of a Game64Fly trial and follows the course in design points doubled to screen units.
 */
#include <gtest/gtest.h>

#include "pellor/orbek/game61/Game61CoinPush.h"
#include "pellor/orbek/game64/Game64Fly.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

struct TickFlick : testing::Test {
    TickFlick() {
        trial.begin();
        app.wait(6);
    }

    /// Launches the waiting tick with a tap, then gives it a speed.
    Obj61PushBall& launch(double speed) {
        Obj61PushBall& tick = game.currentTick();
        app.tap(tick);
        // The tap has to release the tick first. The velocity is written after it, so the test's
        // speed replaces whatever the tap gave.
        EXPECT_TRUE(tick.released);
        tick.body().velocity = {speed, 0};
        return tick;
    }

    // Members are built in this order: the trial needs the app and the game reference comes from
    // the trial. The constructor body uses all three.
    TestApp app;
    GameTrial trial{app, "Game61CoinPush", {{"total_enemies", 0}, {"target_to_land", 2}, {"tick_life", 200}}};
    Game61CoinPush& game = trial.game<Game61CoinPush>();
};

TEST_F(TickFlick, ALandedTickStaysAndTheLastLandingWins) {
    const Obj61PushBall& first = launch(900);
    ASSERT_TRUE(app.until([&] { return game.numLanded() == 1; }));
    // A copy, not a reference, so the last line can tell whether the second launch moved the tick
    // that had already landed.
    const Point rest = first.position();
    EXPECT_EQ(game.currentTick().position(), (Point{200, 320}));
    EXPECT_FALSE(game.hasWon());
    app.wait(2);
    launch(700);
    ASSERT_TRUE(trial.play(GameTrial::Player::Nobody, 10));
    EXPECT_TRUE(trial.result().won);
    EXPECT_EQ(first.position(), rest);
}

TEST_F(TickFlick, TheLaserSendsATickBackToItsStart) {
    const Point start = game.currentTick().position();
    const Obj61PushBall& tick = launch(2500);
    // The released flag falling back to false is the sign that the tick was taken back, and it
    // must happen within 1.5 seconds.
    ASSERT_TRUE(app.until([&] { return !tick.released; }, 1.5));
    EXPECT_EQ(tick.position(), start);
    EXPECT_FALSE(game.buttons().touchable);
    app.wait(2);
    EXPECT_NEAR(game.scroll(), 0, 1);
    EXPECT_EQ(game.numLanded(), 0);
}

TEST_F(TickFlick, ResetRecallsATickAndAWaitingOneCanBeFlickedUnderThePanel) {
    const Obj61PushBall& tick = launch(300);
    app.wait(1);
    app.tap(game.resetButton());
    EXPECT_EQ(tick.position(), (Point{200, 320}));

    app.wait(1);
    // Speed 0 leaves the released tick where it is, so it is recalled without reaching the pad.
    // The buttons are touchable by then, and the check inside the second launch proves that a tap
    // still gets through to the tick.
    launch(0);
    ASSERT_TRUE(app.until([&] { return !tick.released; }, 4));
    EXPECT_TRUE(game.buttons().touchable);
    launch(0);
}

/// A tick lands where it is seen to rest on the drawn pad, on the design screen and on a tablet alike.
TEST(TickFlickPad, ATickLandsOnlyWhereItRestsOnTheDrawnPad) {
    struct Case {
        double shareOfPadRadius;
        bool lands;
    };
    // Naming std::tuple on the first element fixes the list's type, so the second can be written
    // in bare braces.
    for (const auto& [width, height, dpi] : {std::tuple{480, 320, 163.0}, {2048, 1536, 264.0}}) {
        for (const auto& [share, lands] : {Case{0.85, true}, Case{1.3, false}}) {
            SCOPED_TRACE(concat(width, "x", height, " at ", share, " of the pad's radius"));
            TestApp app({.width = width, .height = height, .dpi = dpi});
            GameTrial trial{app, "Game61CoinPush", {{"total_enemies", 0}, {"target_to_land", 2}}};
            auto& game = trial.game<Game61CoinPush>();
            trial.begin();
            app.wait(6);
            Obj61PushBall& tick = game.currentTick();
            app.tap(tick);
            const double padRadius = half(game.pad().width());
            // On a pad 100 wide the radius is 50, so the tick is put 42.5 from the centre, which
            // must land, or 65 from it, which must not. Zero velocity keeps it from drifting over
            // the edge.
            tick.body().position = game.pad().body().position + Point{share * padRadius, 0};
            tick.body().velocity = {};
            app.wait(2);
            EXPECT_EQ(game.numLanded(), lands ? 1 : 0);
        }
    }
}

TEST(LaserDash, TheLaserRewindsTheCourseAndHoldsUpTheFinish) {
    TestApp app;
    // Lengths and speeds are design points on this 1136 x 640 screen.
    constexpr double sf = 2;
    GameTrial trial(app, "Game64Fly", {{"finish_release_time", 7}, {"lives", 1}, {"game_speed", 1}});
    auto& game = trial.game<Game64Fly>();
    trial.begin();
    ASSERT_TRUE(app.until([&] { return game.touchable(); }));
    // 0.65 of 1136 is 738.4, and the tolerance is 8 screen units.
    EXPECT_NEAR(game.columns().front().pieceX(), 0.65 * 1136, 4 * sf);

    const double before = game.columns().front().pieceX();
    game.tick().postion(270, 200);
    // The checks at 1.9 and 2.1 seconds bracket the moment when touch comes back. In between the
    // tick goes from 270 to 270 + 230 = 500 and the first column moves 290 to the right.
    app.wait(1.9);
    EXPECT_FALSE(game.touchable());
    EXPECT_NEAR(game.tick().x, 270, 1);
    app.wait(0.2);
    EXPECT_TRUE(game.touchable());
    EXPECT_NEAR(game.tick().x, 270 + 115 * sf, 2);
    EXPECT_NEAR(game.columns().front().pieceX() - before, 145 * sf, 10);

    // The finish is still past 4000 at 5.8 seconds after the tick was moved and must be near 1136
    // + 100 = 1236 at 6.2, so these two waits bracket its arrival.
    app.wait(3.7);
    EXPECT_GT(game.finishLine().x, 4000);
    app.wait(0.4);
    EXPECT_NEAR(game.finishLine().x, 1136 + 50 * sf, 10);
}

}  // namespace
}  // namespace vorlax
