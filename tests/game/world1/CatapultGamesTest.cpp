/*
 * Plays the four catapult games through simulated drags and checks launching, hits, scores and
 * sizes. A test sets up a GameTrial with a few parameters, begins it, and fires a tick with
 * shoot(); dropAt() then moves the flying tick straight to the place under test, so the result
 * does not depend on aim. Several tests repeat on a small and a large screen, because distances
 * there must keep their proportion to the stage or the playing field.
 */
#include <gtest/gtest.h>

#include "pellor/orbek/game11/Game11Catapult.h"
#include "pellor/orbek/game12/Game12SquareThrow.h"
#include "pellor/orbek/game13/Game13RotatingRocker.h"
#include "pellor/orbek/game14/Game14PushDown.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

/// Pulls the loaded tick by that much and lets go.
CatapultBullet& shoot(TestApp& app, const CatapultGame& game, Point pull) {
    const Catapult& catapult = game.catapult();
    EXPECT_TRUE(app.until([&] { return static_cast<bool>(catapult.loadedBullet()); }));
    // Taken before the drag, so that the caller gets the tick that was pulled even if the catapult
    // has loaded another one since.
    CatapultBullet& tick = *catapult.loadedBullet();
    app.drag(catapult.basePoint(), catapult.basePoint() + pull, 0.05);
    return tick;
}

/// Has a fired tick come to rest at a point.
CatapultBullet& dropAt(TestApp& app, const CatapultGame& game, Point at) {
    // The short pull to the left is enough to fire the tick, which must be in flight before it is
    // moved.
    CatapultBullet& tick = shoot(app, game, {-10, 0});
    tick.postion(at.x, at.y);
    // The frames let the game notice the tick at its new place, so a caller can check the outcome
    // straight away.
    app.frames(2);
    return tick;
}

/// The design screen, and a tablet whose stage is 4.8 times as tall while fixed sizes grow 4.27 times.
const TestOptions kScreens[] = {{.width = 480, .height = 320, .dpi = 163},
                                {.width = 2048, .height = 1536, .dpi = 264}};

TEST(Catapult, LaunchesAgainstThePullUpToItsLimit) {
    TestApp app;
    GameTrial trial(app, "Game11Catapult", {{"catapult_max_pull", 25}, {"catapult_force", 10}});
    trial.begin();
    const auto& game = trial.game<CatapultGame>();
    // Pulls straight down, to the right, or too short to the left do not fire; the tick goes back
    // to its resting point.
    for (const Point pull : {Point{0, 40}, {30, 0}, {-4, 0}}) {
        const CatapultBullet& tick = shoot(app, game, pull);
        EXPECT_FALSE(tick.fired);
        EXPECT_EQ(tick.display()->position(), game.catapult().basePoint());
    }
    // The pull is 100 long and is cut to the limit, but keeps its direction. Turned round that is
    // (0.8, 0.6), and at a speed of 500 on this stage it gives (400, 300).
    const Point velocity = shoot(app, game, {-80, -60}).body()->velocity;
    EXPECT_LT((velocity - Point{400, 300}).length(), 1);
}

TEST(Catapult, ABoundedPoolWaitsForADeathAndAnUnlimitedOneGrows) {
    TestApp app;
    for (const int total : {2, Catapult::kUnlimited}) {
        // The long lives keep the shots from ending the game or a tick's own life, so that
        // explode() below is the death that counts.
        GameTrial trial(app, "Game11Catapult",
                        {{"total_bullets", total}, {"bullet_life", 1000}, {"ice_life", 100}});
        trial.begin();
        const auto& game = trial.game<CatapultGame>();
        const Catapult& catapult = game.catapult();
        for (int i = 0; i < catapult.totalBullets(); ++i) shoot(app, game, {-40, 5});
        app.wait(1);
        // The bounded pool stays at two ticks and has none left to load, whereas the unlimited one
        // has grown to 21 and has another ready.
        EXPECT_EQ(catapult.bullets().size(), total == 2 ? 2u : 21u);
        EXPECT_EQ(static_cast<bool>(catapult.loadedBullet()), total != 2);
        catapult.bullets()[0]->explode();
        app.frames(1);
        EXPECT_TRUE(catapult.loadedBullet());
    }
}

TEST(Game11, ABugTakesATicksLifeAndTheLastHitWinsAtOnce) {
    TestApp app;
    GameTrial trial(app, "Game11Catapult", {{"ice_life", 2}, {"enemy_damage", 1000}});
    trial.begin();
    const auto& game = trial.game<Game11Catapult>();
    app.wait(0.5);
    CatapultBullet& tick = shoot(app, game, {-10, 0});
    // This reference keeps the body alive, so it can still be asked for its space after the tick
    // has died.
    const platform::Ref<Body> body = &*tick.body();
    // The bug moves on during the shot, so its place is read only now.
    tick.postion(game.enemies()[0]->position().x, game.enemies()[0]->position().y);
    app.frames(3);
    // Touching the bug takes the tick out of the simulation, although the trial gave no life
    // setting for ticks.
    EXPECT_FALSE(body->space());
    // The ice has two lives: the first hit leaves one, and the second must end the game within the
    // frames that dropAt() runs.
    dropAt(app, game, game.ice().position() - Point{50, 0});
    EXPECT_EQ(game.ice().life, 1);
    dropAt(app, game, game.ice().position() - Point{50, 0});
    ASSERT_TRUE(trial.isOver());
    EXPECT_TRUE(trial.result().won);
}

TEST(Game11, TheBugsBobOverHalfTheStageOnEveryScreen) {
    for (const auto& screen : kScreens) {
        TestApp app(screen);
        GameTrial trial(app, "Game11Catapult", {{"total_enemies", 1}});
        trial.begin();
        const Enemy& bug = *trial.game<Game11Catapult>().enemies()[0];
        double highest = INFINITY, lowest = -INFINITY;
        for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame, app.frames(1)) {
            // The y axis points down, so the highest place is the smallest y. Starting from the
            // infinities lets the first sample set both limits.
            highest = std::min(highest, bug.y);
            lowest = std::max(lowest, bug.y);
        }
        EXPECT_NEAR((lowest - highest) / G::stageHeight, 0.5, 0.03) << screen.width;
    }
}

TEST(Game12, TheRimOfTheSquareHoldsNoTickOnEveryScreen) {
    for (const auto& screen : kScreens) {
        TestApp app(screen);
        GameTrial trial(app, "Game12SquareThrow", {{"target_score", 1}, {"bug_delay", 100}});
        trial.begin();
        auto& game = trial.game<Game12SquareThrow>();
        const Rectangle square = game.square();
        // The rim is 4 pixels wide on the design screen, where the square is 144 wide.
        for (const auto& [inside, isHeld] : {std::pair{0.02, false}, {0.04, true}}) {
            const double edge = square.x + inside * square.width;
            const CatapultBullet& tick =
                dropAt(app, game, {edge - game.catapult().tickRadius(), square.centre().y});
            EXPECT_EQ(game.hasWon(), isHeld) << screen.width << " " << inside;
            // The tick is taken out of the simulation and two frames pass, so it cannot count
            // towards the next case.
            tick.body()->leaveSpace();
            app.frames(2);
        }
    }
}

TEST(CatapultGames, TheTicksCountInTheUnitOfTheirField) {
    // On a 4:3 tablet game 12's square follows the width, as the scale factor does, and game 14's disc the
    // height.
    for (const auto& screen : kScreens) {
        TestApp app(screen);
        {
            // The block ends this trial before the next game is made in the same application.
            GameTrial trial(app, "Game12SquareThrow", {{"bug_delay", 100}});
            const auto& game = trial.game<Game12SquareThrow>();
            const double tickRadius = game.catapult().bullets().front()->radius();
            // On the design screen the tick's radius is 12.8 and the square's side is 144.
            EXPECT_NEAR(tickRadius / game.square().width, 12.8 / 144, 1e-3) << screen.width;
        }
        GameTrial trial(app, "Game14PushDown", {{"catapult_max_pull", 50}});
        const auto& game = trial.game<Game14PushDown>();
        const Catapult& catapult = game.catapult();
        EXPECT_NEAR(catapult.bullets().front()->radius() / G::stageHeight, 0.04, 1e-4) << screen.width;
        // The greatest launch speed is compared with the stage height too: 50 x 20 / 320 = 3.125
        // heights per second.
        EXPECT_NEAR(catapult.maxPull() * catapult.force / G::stageHeight, 50 * 20 / 320.0, 1e-3)
            << screen.width;
    }
}

TEST(Game12, TheScoreIsTheTimeLeftWhenTheSquareWasLastFilled) {
    TestApp app;
    GameTrial trial(app, "Game12SquareThrow", {{"target_score", 1}, {"bug_delay", 100}});
    trial.begin();
    auto& game = trial.game<Game12SquareThrow>();
    const Point safe{game.square().x + 50, game.square().centre().y};
    CatapultBullet& tick = dropAt(app, game, safe);
    app.wait(20);
    // The score is in hundredths of a second. It is taken about 0.1 seconds after the start and
    // must not run down during the 20 seconds in which the square stays full.
    EXPECT_NEAR(game.score(), 5990, 10);

    // Moving the tick into the black hole empties the square, and the score goes with it.
    tick.postion(game.blackHole().centre().x, game.blackHole().centre().y);
    app.wait(1);
    EXPECT_EQ(game.score(), 0);
    dropAt(app, game, safe);
    // Refilling sets a new score from the time left by then, a little under 39 seconds, and does
    // not bring back the old one.
    EXPECT_NEAR(game.score(), 3875, 20);
    game.stop();
    EXPECT_TRUE(game.hasWon());
}

TEST(Game12, TheBugsDelayCountsFromTheStart) {
    TestApp app;
    GameTrial trial(app, "Game12SquareThrow", {{"bug_delay", 2}});
    // This wait is far longer than the delay of 2 seconds, so a delay counted from the building of
    // the game would be over before it begins.
    app.wait(40);
    trial.begin();
    const Obj12Bug& bug = *app.find<Obj12Bug>();
    app.wait(3.6);
    EXPECT_TRUE(bug.visible);
    // 3.6 seconds after the start the bug is at the right edge of the square, and 5 seconds later
    // it has gone again.
    EXPECT_NEAR(bug.x, trial.game<Game12SquareThrow>().square().right(), 5);
    app.wait(5);
    EXPECT_FALSE(bug.visible);
}

TEST(Game13, YellowLightsUpAndRedPutsOut) {
    TestApp app;
    // With both speed limits at 0 the wheel stands still, so the rotation set below holds for the
    // whole test.
    GameTrial trial(app, "Game13RotatingRocker",
                    {{"difficulty", 2.9}, {"platform_min_velocity", 0}, {"platform_max_velocity", 0}});
    trial.begin();
    const auto& game = trial.game<Game13RotatingRocker>();
    Obj13Rocker& wheel = game.rocker();
    wheel.body().rotation = toRadians(-30);
    // Sections 1 (red), 0 three times (it has two lights), 2, and red again.
    for (const auto& [degrees, lit] : {std::pair{35, 0}, {-8, 1}, {-8, 2}, {-8, 2}, {80, 3}, {35, 2}}) {
        dropAt(app, game, wheel.position() + Point::polar(wheel.radius(), toRadians(degrees)));
        EXPECT_EQ(wheel.litCount(), lit) << degrees;
    }
    // The last red hit put out a light of section 0, not the one of section 2.
    EXPECT_EQ(wheel.unlitIn(0), 1);
}

TEST(Game14, ATickBetweenTwoHolesFillsOneAndStaysThere) {
    TestApp app({.width = 480, .height = 320});
    GameTrial trial(app, "Game14PushDown", {{"total_enemies", 0}});
    trial.begin();
    const auto& game = trial.game<Game14PushDown>();
    const auto& holes = game.target().holes();
    // The midpoint is equally far from both holes, so counting 1 shows that a tick is not used
    // twice. The second check, 10 seconds later, shows that it does not go on to the other hole.
    dropAt(app, game, (holes[0]->stagePosition() + holes[1]->stagePosition()) / 2);
    EXPECT_EQ(game.target().getTotal(), 1);
    app.wait(10);
    EXPECT_EQ(game.target().getTotal(), 1);
}

TEST(Game14, AHoleCatchesATickAsFarAwayOnEveryScreen) {
    for (const auto& screen : kScreens) {
        for (const auto& [reach, isCaught] : {std::pair{0.9, true}, {1.1, false}}) {
            TestApp app(screen);
            GameTrial trial(app, "Game14PushDown", {{"total_enemies", 0}});
            trial.begin();
            const auto& game = trial.game<Game14PushDown>();
            const Obj14Hole& hole = *game.target().holes()[0];
            // On the design screen a tick drops in while its edge is within 30 pixels of the hole's middle.
            const double distance = reach * (30 + 0.04 * 320) / 320 * G::stageHeight;
            // The tick is placed on the side away from the disc's middle, so that it does not come
            // closer to the holes across the disc.
            const double outwards = (hole.stagePosition() - game.target().position()).angle();
            dropAt(app, game, hole.stagePosition() + Point::polar(distance, outwards));
            EXPECT_EQ(game.target().getTotal(), isCaught ? 1 : 0) << screen.width << " " << reach;
        }
    }
}

TEST(Game14, AttackersComeOnceAllHolesAreFilledAndPayWithTheirLives) {
    TestApp app;
    GameTrial trial(app, "Game14PushDown",
                    {{"target_score", 8}, {"total_enemies", 0}, {"total_attackers", 1}, {"enemy_lives", 1}});
    trial.begin();
    auto& game = trial.game<Game14PushDown>();
    const Enemy& attacker = *game.attackers()[0];
    const Point start = attacker.position();
    for (const auto& hole : game.target().holes()) {
        // Checked before each drop, so the attacker must still be waiting when just one hole is
        // open.
        EXPECT_EQ(attacker.position(), start);
        dropAt(app, game, hole->stagePosition());
    }
    EXPECT_GT(game.score(), 5000);
    app.wait(20);
    // The attacker empties one of the eight holes, which also takes the score away, and its single
    // life is spent in doing so.
    EXPECT_EQ(game.target().getTotal(), 7);
    EXPECT_EQ(game.score(), 0);
    EXPECT_FALSE(attacker.body().space());
}

}  // namespace
}  // namespace vorlax
