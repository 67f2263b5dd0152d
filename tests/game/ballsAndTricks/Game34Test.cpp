#include <gtest/gtest.h>

#include "pellor/orbek/game34/Game34TickOrTrick.h"
#include "pellor/orbek/game34/Obj34Enemy.h"
#include "pellor/orbek/game34/Obj34TickOrTrick.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

struct TickOrTrick : testing::Test {
    TickOrTrick() { trial.begin(); }

    /// Waits for a new item of that kind, and moves it clear of the others.
    I34TickOrTrick& next(std::string_view kind) {
        I34TickOrTrick* found = nullptr;
        app.until([&] {
            for (const auto& item : game.itemsInFlight()) {
                if (item->geName() == kind && item->scaleX == 0) found = item.get();
            }
            return found != nullptr;
        });
        app.frames(20);
        found->setPosition(200, 100);
        return *found;
    }

    Obj34TickOrTrick& grab(bool isTick) {
        auto& item = dynamic_cast<Obj34TickOrTrick&>(next(Obj34TickOrTrick::NAME));
        item.setIsTick(isTick);
        app.down(item.position());
        return item;
    }

    /// Lets go so far above the platform.
    void drop(double distance = 0) {
        const Point place = game.platformPoint() - Point{0, distance};
        app.move(place);
        app.up(place);
    }

    TestApp app;
    GameTrial trial{app,
                    "Game34TickOrTrick",
                    {{"emission_rate", 8}, {"tick_countdown", 30}, {"tick_life", 60}, {"target_score", 2}}};
    Game34TickOrTrick& game = trial.game<Game34TickOrTrick>();
};

TEST_F(TickOrTrick, OnlyATickLetGoOnThePlatformCounts) {
    // The platform's reach is 120 design pixels.
    const double reach = 120 * G::scaleFactor;
    ASSERT_EQ(G::scaleFactor, 2);
    for (const auto& [isTick, distance, count] :
         {std::tuple{false, 0.0, 0}, {true, reach + 1, 0}, {true, reach, 1}}) {
        grab(isTick);
        drop(distance);
        EXPECT_EQ(game.count(), count) << distance;
    }
    EXPECT_TRUE(app.hasText("01"));
}

TEST_F(TickOrTrick, TheScoreIsTheTimeLeftWhenTheTargetWasFirstReached) {
    const auto collect = [&] {
        grab(true);
        drop();
        return game.score();
    };
    EXPECT_EQ(game.score(), -1);
    EXPECT_EQ(collect(), 0);
    EXPECT_FALSE(game.hasWon());
    app.wait(10);
    const int score = collect();
    EXPECT_NEAR(score, 4900, 100);
    EXPECT_EQ(collect(), score);
    EXPECT_TRUE(game.hasWon());
    EXPECT_FALSE(trial.isOver());
}

// The frames are counted alike on every screen, since the items fly as many design pixels a frame.
TEST_F(TickOrTrick, AHeldTickIsCoveredAndStillCountsUntilItsLifeEnds) {
    const Obj34TickOrTrick& tick = grab(true);
    app.frames(30 - 25);
    EXPECT_FALSE(tick.isCovered());
    app.frames(10);
    EXPECT_TRUE(tick.isCovered());
    drop();
    EXPECT_EQ(game.count(), 1);

    // This one dies in the hand and is released again, which the old finger must not notice.
    grab(true);
    app.frames(60);
    drop();
    EXPECT_EQ(game.count(), 1);
}

TEST_F(TickOrTrick, BurstsComeInThreesAndATapSwatsTheirBug) {
    app.frames(8);
    EXPECT_TRUE(game.itemsInFlight().empty());
    app.frames(1);
    EXPECT_EQ(game.itemsInFlight().size(), 3U);

    const I34TickOrTrick& bug = next(Obj34Enemy::NAME);
    EXPECT_EQ(&bug, game.itemsInFlight()[4].get());
    app.down(bug.position());
    EXPECT_FALSE(bug.visible);
}

TEST_F(TickOrTrick, WhatIsCollectedAfterTheStopDoesNotLast) {
    app.wait(1);
    grab(true);
    game.stop();
    drop();
    EXPECT_EQ(game.count(), 1);
    game.stop();
    app.wait(3.1);
    EXPECT_EQ(game.count(), 0);
    EXPECT_FALSE(game.touchable());
    for (const auto& item : game.itemsInFlight()) EXPECT_FALSE(item->visible);
}

// The items fly, and the platform reaches, as far on a tablet, so the bot gathers the ticks as quickly.
TEST(TickOrTrickOnATablet, TheTargetIsReachedAsSoonAsOnTheDesignScreen) {
    const auto timeLeftAtTarget = [](TestOptions screen) {
        TestApp app(screen);
        GameTrial trial(
            app, "Game34TickOrTrick",
            {{"emission_rate", 12}, {"tick_countdown", 30}, {"tick_life", 90}, {"target_score", 34}});
        trial.begin();
        return trial.finish(GameTrial::Player::Bot).score;
    };
    const int design = timeLeftAtTarget({.width = 480, .height = 320, .dpi = 163});
    EXPECT_GT(design, 0);
    EXPECT_NEAR(timeLeftAtTarget({.width = 2560, .height = 1600, .dpi = 320}), design, 0.05 * design);
}

}  // namespace
}  // namespace vorlax
