/*
 * Plays the game of numbered balls by touches: tapped in rising order they gather into a group,
 * which is then dragged to the pocket that shows their sum. The fixture begins a trial of three
 * balls and five puzzles, and it finds balls by rank and pockets by value, so no test depends on
 * the numbers drawn. solve() joins tapBalls() and dragGroupTo() into one right answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "pellor/orbek/game33/Game33MathBalls.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

struct NumberBalls : testing::Test {
    NumberBalls() {
        trial.begin();
        app.wait(2);
    }

    /// The ball with the smallest number has rank 0.
    Obj33CountingBall& ball(int rank) {
        // The sorting is done on each call, because every new puzzle brings new numbers.
        auto balls = game.balls();
        std::ranges::sort(balls, {}, [](const auto& each) { return each->val(); });
        return *balls[rank];
    }

    void tapBalls(std::initializer_list<int> ranks) {
        for (const int rank : ranks) {
            app.tap(ball(rank));
            app.wait(0.4);
        }
    }

    auto freeBalls() const {
        return std::ranges::count_if(game.balls(), [](const auto& each) { return each->active(); });
    }

    Point pocket(bool right) const {
        // When the wrong pocket is wanted, this finds the first one whose number is not the
        // target.
        const auto isWanted = [&](const auto& each) { return (each->val() == game.targetNum()) == right; };
        return (*std::ranges::find_if(game.pockets(), isWanted))->position();
    }

    void dragGroupTo(Point to) {
        // The group is held by its lowest ball, so that ball must have been gathered before. The
        // frames between the move and the release give the group time to follow the finger.
        app.down(ball(0).getBounds(nullptr).centre());
        app.move(to);
        app.frames(6);
        app.up(to);
    }

    void solve() {
        tapBalls({0, 1, 2});
        dragGroupTo(pocket(true));
    }

    // The order of these members matters: the trial is built on the app, and the game is a
    // reference that comes from the trial.
    TestApp app;
    GameTrial trial{app, "Game33MathBalls", {{"num_balls", 3}, {"target_to_solve", 5}}};
    Game33MathBalls& game = trial.game<Game33MathBalls>();
};

TEST_F(NumberBalls, ATapOutOfOrderScattersTheGroup) {
    // The wrong order has no effect until the last ball is tapped. After ranks 0 and 2 one ball is
    // still free and a drop in the right pocket counts for nothing, and the tap on rank 1 then
    // sets all three free.
    tapBalls({0, 2});
    EXPECT_EQ(freeBalls(), 1);
    dragGroupTo(pocket(true));
    EXPECT_EQ(game.numSolved(), 0);
    tapBalls({1});
    EXPECT_EQ(freeBalls(), 3);
}

TEST_F(NumberBalls, TheGroupWaitsForATouchAndAWrongDropKeepsThePuzzle) {
    const int target = game.targetNum();
    tapBalls({0, 1, 2});
    EXPECT_EQ(ball(0).parent()->position(), Point(0, 0));
    EXPECT_TRUE(ball(0).filter);

    dragGroupTo(pocket(false));
    app.wait(1);
    EXPECT_EQ(freeBalls(), 3);
    EXPECT_FALSE(ball(0).filter);
    EXPECT_EQ(game.numSolved(), 0);
    EXPECT_EQ(game.targetNum(), target);

    solve();
    EXPECT_EQ(game.numSolved(), 1);
}

TEST_F(NumberBalls, EveryPuzzleHasOneRightPocketAndThreeDecoys) {
    // Each entry is the highest number allowed in one puzzle, so the range widens with every
    // solution. Five puzzles meet the trial's target, which is why it is over after the loop.
    for (const int span : {5, 10, 20, 35, 55}) {
        const int sum = ball(0).val() + ball(1).val() + ball(2).val();
        EXPECT_TRUE(0 < ball(0).val() && ball(0).val() < ball(1).val() && ball(1).val() < ball(2).val());
        EXPECT_LE(ball(2).val(), span);

        std::set<int> answers;
        // The set drops duplicates, so one sum and three remaining values prove that all four
        // pockets differ.
        for (const auto& each : game.pockets()) answers.insert(each->val());
        EXPECT_EQ(answers.erase(sum), 1U);
        EXPECT_EQ(answers.size(), 3U);
        for (const int decoy : answers) {
            const int distance = std::abs(decoy - sum);
            // For 1 + 2 + 3 = 6 the decoys may be 10 to 19. A 4 is accepted as well, although it
            // lies just 2 away.
            EXPECT_TRUE(decoy == 4 || (decoy > 4 && distance >= 4 && distance <= 13)) << decoy;
        }
        solve();
        app.wait(2);
    }
    ASSERT_TRUE(trial.isOver());
    EXPECT_TRUE(trial.result().won);
}

TEST_F(NumberBalls, ABallGatheredBeforeItsReleaseKeepsItsBodyWithIt) {
    solve();
    // The new puzzle can be touched before its balls are released, and the tap below falls into
    // that gap. The three seconds after it let the release time pass, which must not part the
    // gathered ball from its body.
    ASSERT_TRUE(app.until([&] { return game.touchable(); }));
    tapBalls({0});
    app.wait(3);
    ASSERT_FALSE(ball(0).active());
    EXPECT_LT((ball(0).body()->position - ball(0).position()).length(), 1);
}

TEST(NumberBallsDrift, CrossesTheStageInTheSameTimeOnEveryScreen) {
    for (const auto& [width, height, dpi] :
         {std::tuple{480, 320, 163.0}, {1024, 768, 132.0}, {2560, 1600, 320.0}}) {
        SCOPED_TRACE(height);
        TestApp app({.width = width, .height = height, .dpi = dpi});
        GameTrial trial(app, "Game33MathBalls");
        Obj33CountingBall& ball = *trial.game<Game33MathBalls>().balls().front();
        double fastest = 0;
        // Each release draws a new velocity, so fifty of them bring the fastest close to the
        // limit. At a height of 1600 it must lie between 125 and 150 pixels a second.
        for (int i = 0; i < 50; ++i) {
            ball.release();
            const Point velocity = ball.body()->velocity;
            fastest = std::max({fastest, std::abs(velocity.x), std::abs(velocity.y)});
        }
        // Up to 30 pixels a second on the design screen's 320 pixels of height.
        EXPECT_LE(fastest, 30 * height / 320.0);
        EXPECT_GT(fastest, 25 * height / 320.0);
    }
}

TEST_F(NumberBalls, TheNextPuzzleDoesNotWakeAStoppedGame) {
    solve();
    // The game stops after a solution but before the next puzzle is ready, and two seconds are
    // enough for that puzzle to have come.
    game.stop();
    app.wait(2);
    EXPECT_FALSE(game.touchable());
}

}  // namespace
}  // namespace vorlax
