/*
 * Tests the game in which a ball switches lamps on a turning cog, with attention to the score, the
 * win and the steering by finger. The fixture uses a single lamp, so one hit changes the state of
 * all, and a ball so slow that hitLamp() decides when they meet. A second group of screens checks
 * that speed and cog grow together.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "pellor/orbek/game31/Game31CogOfDoom.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

struct Cog : testing::Test {
    Cog() { trial.begin(); }

    /// Has the slow ball touch the one lamp, and takes it away again.
    void hitLamp() {
        const Obj31Platform& cog = game.platform();
        // The lamp sits at 0.7 of the radius in the direction of the cog's rotation. The ball is
        // put there for two frames and then back in the centre, so that the next call makes a
        // fresh contact.
        game.ball().body().position = cog.position() + Point::polar(0.7 * cog.radius(), cog.rotation);
        app.frames(2);
        game.ball().body().position = cog.position();
        app.frames(2);
    }

    TestApp app;
    GameTrial trial{
        app, "Game31CogOfDoom", {{"total_lights", 1}, {"ball_speed", 10}, {"platform_speed", -0.5}}};
    Game31CogOfDoom& game = trial.game<Game31CogOfDoom>();
};

TEST_F(Cog, TheScoreIsTheTimeLeftWhenAllWereLastLit) {
    // The player has to touch the cog once, because lamps lit by the ball alone do not win.
    app.tap(game.platform().position() + Point{50, 0});
    hitLamp();
    EXPECT_NEAR(game.score(), 6000, 10);
    app.wait(10);
    hitLamp();
    // The second hit has put the lamp out, but the score stays until hasWon() is asked and clears
    // it, so the order of these checks matters. The third hit lights the lamp again some ten
    // seconds later, hence about 4985 instead of 6000.
    EXPECT_GT(game.score(), 0);
    EXPECT_FALSE(game.hasWon());
    EXPECT_EQ(game.score(), 0);
    hitLamp();
    EXPECT_TRUE(game.hasWon());
    EXPECT_NEAR(game.score(), 4985, 10);
}

TEST_F(Cog, IsNotWonWhenTheBallAloneLitEveryLamp) {
    hitLamp();
    EXPECT_TRUE(game.lights()[0]->isActive());
    EXPECT_FALSE(game.hasWon());
    EXPECT_EQ(game.score(), 0);
}

TEST_F(Cog, FollowsTheFingerAndSpinsOnAfterwards) {
    const Body& cog = *game.platform().body();
    EXPECT_EQ(cog.angularVel, 0.1);
    app.down(cog.position + Point{100, 0});
    const double gripped = cog.rotation;
    app.move(cog.position + Point{0, -100});
    app.wait(1);
    // The finger went from the right of the centre to above it. As y grows downwards, that is a
    // quarter turn of -90 degrees, and the lamp must have turned by as much since the grip.
    EXPECT_NEAR(game.lights()[0]->rotation - gripped, -kPi / 2, 1e-3);
    app.up(cog.position + Point{0, -100});
    // After the release the cog takes the platform_speed of the trial, not the 0.1 it had before
    // the first touch.
    EXPECT_EQ(cog.angularVel, -0.5);
}

TEST(CogBall, CrossesTheCogInTheSameTimeOnEveryScreen) {
    for (const auto& [width, height, dpi] :
         {std::tuple{480, 320, 163.0}, {1024, 768, 132.0}, {2560, 1600, 320.0}}) {
        SCOPED_TRACE(height);
        TestApp app({.width = width, .height = height, .dpi = dpi});
        GameTrial trial(app, "Game31CogOfDoom", {{"total_lights", 1}, {"ball_speed", 150}});
        const auto& game = trial.game<Game31CogOfDoom>();
        trial.begin();
        app.frames(2);
        const double speed = game.ball().body().velocity.length();
        // On the design screen the cog's radius is 135 pixels, and the ball goes at exactly its set speed.
        if (height == 320) {
            EXPECT_EQ(speed, 150);
        }
        // Speed and radius must grow by the same factor, so their ratio stays that of the design
        // screen, 150 / 135.
        EXPECT_NEAR(speed / game.platform().radius(), 150 / 135.0, 1e-9);
    }
}

}  // namespace
}  // namespace vorlax
