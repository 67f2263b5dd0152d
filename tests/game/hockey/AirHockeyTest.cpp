/*
 * Tests the rules, timing and ball physics of four air hockey variants. Most tests start a
 * GameTrial, put the ball at a chosen point with dropBall() and run the app until the body's
 * velocity or its place in the physics space changes. A body outside the space is out of play,
 * which is how a lost ball or a hidden bug is recognised. Other tests repeat one measurement on
 * several screens and compare it with the design screen, or play whole games with a restless
 * finger.
 */
#include <gtest/gtest.h>

#include "pellor/orbek/game52/Game52AirHockey.h"
#include "pellor/orbek/game54/Game54AirHockey.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

constexpr const char* kVariants[] = {"Game51AirHockey", "Game52AirHockey", "Game53AirHockey",
                                     "Game54AirHockey"};

/// Sends the ball straight down from a point, once it is in play.
void dropBall(TestApp& app, const HockeyGame& game, Point from) {
    Body& ball = game.ball().body();
    // A ball waiting for its launch has no space, so the point and velocity are set only after it
    // is in play. A failed ASSERT leaves just this helper, and the caller goes on.
    ASSERT_TRUE(app.until([&] { return ball.space() != nullptr; }));
    ball.position = from;
    ball.velocity = {0, game.ball().speed()};
}

Point abovePaddle(const HockeyGame& game, double offset) {
    // The ball's centre starts two radii over the paddle, which leaves a gap of one radius. The
    // tests use an offset of 300 to miss the paddle.
    return {game.paddle().posX() + offset, game.paddle().bounds().top() - 2 * game.ball().radius()};
}

/// How long it takes until the condition holds.
double secondsUntil(TestApp& app, const std::function<bool()>& condition) {
    // Counts frames, not real time, so the result is a whole number of frame lengths. If the wait
    // runs out, the test fails but the time waited is still returned.
    const auto before = Clock::frame();
    EXPECT_TRUE(app.until(condition));
    return static_cast<double>(Clock::frame() - before) * kFrameSeconds;
}

TEST(AirHockey, TheScoreSaysHowManyLivesWereKept) {
    struct Case {
        int lives, loss, hits, score;
    };
    TestApp app;
    // The score goes by the share of lives kept: 5 of 10 gives 3000 and 4 of 10 gives 1000, but 4
    // of 9 gives 3000 again. Four hits of 3 use up all 10 lives and score 0, while hits that cost
    // nothing leave the full 6000.
    for (const Case& c : {Case{10, 1, 0, 6000},
                          {10, 1, 5, 3000},
                          {10, 1, 6, 1000},
                          {9, 1, 5, 3000},
                          {10, 3, 4, 0},
                          {2, 1, 2, 0},
                          {2, 0, 2, 6000}}) {
        SCOPED_TRACE(concat(c.lives, " lives, ", c.hits, " hits of ", c.loss));
        GameTrial trial(app, "Game53AirHockey",
                        {{"lives", c.lives}, {"collision_loss", c.loss}, {"total_bugs", 0}});
        trial.begin();
        auto& game = trial.game<HockeyGame>();
        for (int i = 0; i < c.hits; ++i) {
            dropBall(app, game, abovePaddle(game, 300));
            // Falling past the paddle takes the ball out of the space, which marks the hit as
            // counted before the next drop waits for the relaunch.
            ASSERT_TRUE(app.until([&] { return !game.ball().body().space(); }, 1));
        }
        // With lives left the game is still running here, and hasWon() and score() are read before
        // its end.
        EXPECT_EQ(trial.isOver(), c.score == 0);
        EXPECT_EQ(game.hasWon(), c.score > 0);
        EXPECT_EQ(game.score(), c.score);
    }
}

TEST(AirHockey, ASpikedBallIsRelaunchedSteeplyFromItsHome) {
    TestApp app;
    GameTrial trial(app, "Game54AirHockey");
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    const Body& ball = game.ball().body();
    dropBall(app, game, abovePaddle(game, 300));
    ASSERT_TRUE(app.until([&] { return !ball.space(); }));
    EXPECT_NEAR(secondsUntil(app, [&] { return ball.space() != nullptr; }), 1.5, 0.06);
    // The ball has already moved for a moment when the wait returns, so it is near its home and
    // not exactly on it.
    EXPECT_LT((ball.position - Point{284, 320}).length(), 6);
    // Sideways speed is a tenth of the vertical, about 6 degrees off straight up or down. The
    // absolute value accepts either side.
    EXPECT_NEAR(std::abs(ball.velocity.x / ball.velocity.y), 0.1, 0.01);
    EXPECT_EQ(game.lives(), 9);
}

TEST(AirHockey, ThePaddleIsUnderItsFingerInTheSameFrame) {
    TestApp app;
    GameTrial trial(app, "Game51AirHockey");
    trial.begin();
    const Paddle& paddle = trial.game<HockeyGame>().paddle();
    const Point grip = paddle.bounds().centre();
    app.drag({200, grip.y}, {700, grip.y});
    app.down({600, grip.y});
    EXPECT_EQ(paddle.posX(), 568) << "neither a finger from elsewhere nor a resting one moves it";
    // A finger outside 190 to 946 is ignored, not clamped: at 189 the paddle stays at 568 instead
    // of going to 190. Both limits lie 378 from the middle.
    for (const auto& [finger, expected] : {std::pair{189, 568}, {190, 190}, {946, 946}, {947, 946}}) {
        app.move(Point(finger, 100));
        EXPECT_EQ(paddle.posX(), expected);
    }
    EXPECT_EQ(paddle.bounds().centre().y, grip.y);
}

TEST(AirHockey, ThePaddleAimsTheBallAndSpeedsItUpPastItsLimitOnce) {
    TestApp app({.width = 480, .height = 320, .dpi = 163});
    GameTrial trial(app, "Game53AirHockey", {{"total_bugs", 0}});
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    const Body& ball = game.ball().body();
    for (int hit = 1; hit <= 10; ++hit) {
        // The side alternates, so that a sideways speed left over from the last hit cannot pass
        // for the new one.
        const double offset = hit % 2 ? 40 : -40;
        dropBall(app, game, abovePaddle(game, offset));
        ASSERT_TRUE(app.until([&] { return ball.velocity.y < 0; }, 1));
        EXPECT_NEAR(ball.velocity.x, offset, 3);
        // Each hit adds a tenth until the eighth: the seventh gives about 272.8, the eighth 300.1,
        // and the ninth and tenth leave it there. dropBall() restarts the ball at the speed it has
        // reached.
        EXPECT_NEAR(ball.velocity.length(), 140 * std::pow(1.1, std::min(hit, 8)), 0.01);
        app.frames(2);
    }
}

/// How far across the ball heads, as a share of its speed, after it comes straight up against the top wall,
/// and after it comes straight down on the paddle a quarter of the paddle's width right of its centre.
std::pair<double, double> turnsOnWallAndPaddle(TestApp& app) {
    GameTrial trial(app, "Game53AirHockey", {{"total_bugs", 0}});
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    Body& ball = game.ball().body();
    const double speed = game.ball().speed();
    dropBall(app, game, {G::stageWidth / 2, app.find<Frame>()->innerRect().top() + 4 * game.ball().radius()});
    // dropBall() sends the ball down, so its velocity is turned round to meet the wall above.
    ball.velocity.y = -speed;
    EXPECT_TRUE(app.until([&] { return ball.velocity.y > 0; }, 2));
    app.frames(1);
    const double offWall = ball.velocity.x / speed;

    ball.position = abovePaddle(game, game.paddle().width() / 4);
    ball.velocity = {0, speed};
    EXPECT_TRUE(app.until([&] { return ball.velocity.y < 0; }, 2));
    app.frames(1);
    // Divides by the speed as it is now, since the paddle has just raised it. The value read at
    // the top would make the share a tenth too large.
    return {offWall, ball.velocity.x / game.ball().speed()};
}

struct Screen {
    int width, height;
    double dpi;
};

// Two of them 4:3, where sf is set by the width and not by the height.
constexpr Screen kOtherScreens[] = {
    {800, 480, 240}, {1024, 768, 132}, {1136, 640, 326}, {2048, 1536, 264}, {2560, 1600, 320}};

/// Measures on the design screen, then on each of the others, and compares each with the first.
template <class Measure, class Compare>
void compareWithDesign(Measure measure, Compare compare) {
    // Called on the spot, so the design app is gone before the next one is built and two apps
    // never live at once here.
    const auto onDesign = [&] {
        TestApp app({.width = 480, .height = 320, .dpi = 163});
        return measure(app);
    }();
    for (const Screen& screen : kOtherScreens) {
        SCOPED_TRACE(concat(screen.width, "x", screen.height));
        TestApp app({.width = screen.width, .height = screen.height, .dpi = screen.dpi});
        compare(measure(app), onDesign);
    }
}

TEST(AirHockey, TheWallAndThePaddleTurnTheBallAlikeOnEveryScreen) {
    compareWithDesign(turnsOnWallAndPaddle, [](const auto& here, const auto& onDesign) {
        EXPECT_NEAR(here.first, onDesign.first, 0.025);
        EXPECT_NEAR(here.second, onDesign.second, 0.008);
    });
}

/// How long the ball takes to fall straight down through the middle two fifths of the stage, and how far, as
/// a share of the stage's height, it sinks in a second after it is sent across flat.
std::pair<double, double> fallsAndSinks(TestApp& app) {
    GameTrial trial(app, "Game53AirHockey", {{"total_bugs", 0}});
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    Body& ball = game.ball().body();
    dropBall(app, game, {G::stageWidth / 2, 0.3 * G::stageHeight});
    const double falling = secondsUntil(app, [&] { return ball.position.y >= 0.7 * G::stageHeight; });

    // The ball is still in play from the fall, so it can be moved without waiting for a launch.
    ball.position = {0.3 * G::stageWidth, 0.4 * G::stageHeight};
    ball.velocity = {game.ball().speed(), 0};
    app.frames(60);
    return {falling, ball.position.y / G::stageHeight - 0.4};
}

TEST(AirHockey, TheBallFallsAndSinksAlikeOnEveryScreen) {
    compareWithDesign(fallsAndSinks, [](const auto& here, const auto& onDesign) {
        // The time is counted in whole frames, so a difference of two frames is let through.
        EXPECT_NEAR(here.first, onDesign.first, 2 * kFrameSeconds);
        EXPECT_NEAR(here.second / onDesign.second, 1, 0.02);
    });
}

TEST(Game51, BugsMarchInAndOutOnTheirTimes) {
    TestApp app;
    GameTrial trial(app, "Game51AirHockey", {{"bug_move_time", 2.9}, {"bug_release_delay", 5}});
    // Entered but not started, so that no ball gets in the way.
    trial.game().enter();
    const Obj51Bug& bug = *trial.game<Game51AirHockey>().bugs()[1];
    const auto isHome = [&] { return (bug.position() - Point{220, -120}).length() < 0.5; };
    EXPECT_NEAR(secondsUntil(app, std::not_fn(isHome)), 3, 0.1);
    app.wait(2.3);
    EXPECT_LT((bug.position() - Point{678, 210}).length(), 1);
    // These times count from the bug's departure: it is home at 6.5 and leaves again at 9.5. As
    // 2.3 s have been waited already, 4.2 remain.
    EXPECT_NEAR(secondsUntil(app, isHome), 6.5 - 2.3, 0.15);
    EXPECT_NEAR(secondsUntil(app, std::not_fn(isHome)), 9.5 - 6.5, 0.15);

    app.wait(1);
    trial.game().stop();
    app.wait(2.5);
    // The bug was stopped 1 s into a march and must be home 2.5 s later. It then stays for 15 s,
    // far longer than its usual rest of 3 s.
    EXPECT_FALSE(app.until(std::not_fn(isHome), 15));
}

TEST(Game52, FiveBugsOrbitClockwiseUntilStopped) {
    TestApp app;
    GameTrial trial(app, "Game52AirHockey");
    trial.game().enter();
    const auto& bugs = trial.game<Game52AirHockey>().bugs();
    ASSERT_EQ(bugs.size(), 5u);
    const auto spoke = [&](int i) { return bugs[i]->position() - stageCentre(); };
    app.wait(5);
    EXPECT_LT((spoke(0) - Point::polar(110, toRadians(209.2))).length(), 5);
    app.wait(10);
    const Point first = spoke(0);
    app.frames(30);
    for (int i = 0; i < 5; ++i)
        EXPECT_LT((spoke(i) - first.rotated(toRadians(90 + 72 * i))).length(), 1) << i;

    trial.game().stop();
    app.wait(2.5);
    for (const auto& bug : bugs) EXPECT_TRUE(bug->y < 0 || bug->y > 640);
}

TEST(Game53, ABugIsSolidOnlyWhileItShows) {
    TestApp app;
    GameTrial trial(app, "Game53AirHockey",
                    {{"total_bugs", 1.7}, {"bug_wait_time", 2}, {"bug_release_delay", 9}});
    trial.game().enter();
    const auto& bugs = trial.game<Game51AirHockey>().bugs();
    // A count of 1.7 gives one bug, so the fraction is dropped.
    ASSERT_EQ(bugs.size(), 1u);
    const Obj51Bug& bug = *bugs[0];
    const auto shows = [&] { return bug.visible; };
    EXPECT_NEAR(secondsUntil(app, shows), 4.5, 3);
    const Point first = bug.position();
    EXPECT_TRUE(bug.body().space());
    EXPECT_NEAR(secondsUntil(app, std::not_fn(shows)), 2, 0.05);
    EXPECT_FALSE(bug.body().space());
    EXPECT_NEAR(secondsUntil(app, shows), 9, 0.05);
    EXPECT_NE(bug.position(), first);

    trial.game().stop();
    // The bug is showing when the game stops and would hide after 2 s, so staying for 5 s proves
    // that its cycle has ended.
    EXPECT_FALSE(app.until(std::not_fn(shows), 5));
}

TEST(Game54, ItsObstaclesDeflectTheBallAtNoCostAndTheBugsSlideOppositeWays) {
    TestApp app;
    GameTrial trial(app, "Game54AirHockey");
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    const auto bugs = app.findAll<Obj54Bug>();
    Body& ball = game.ball().body();
    // Out of the space, the ball can neither meet the bugs nor cost a life while they slide into
    // place.
    ball.leaveSpace();
    app.wait(2.5);
    EXPECT_NEAR(bugs[0]->y, 384, 10);
    EXPECT_NEAR(bugs[1]->y, 128, 10);

    // Must come before dropBall(), which waits for the ball to have a space.
    ball.setSpace(PhysGlobals::SPACE);
    for (const Point from : {bugs[0]->position() - Point{0, 70}, Point{568, 110}}) {
        dropBall(app, game, from);
        // The drop starts at full speed straight down, so a downward speed under 0.8 of it means
        // that something turned the ball.
        EXPECT_TRUE(app.until([&] { return ball.velocity.y < 0.8 * game.ball().speed(); }, 0.4)) << from.x;
    }
    EXPECT_EQ(game.lives(), 10);

    trial.game().stop();
    app.wait(1);
    const double restingY = bugs[1]->y;
    app.wait(1);
    EXPECT_NEAR(bugs[1]->y, restingY, 0.1);
    EXPECT_EQ(app.find<Obj54Square>()->alpha, 0);
}

/// Plays a minute with a finger that jabs the paddle about, which can crush the ball against a wall.
void playRoughly(TestApp& app, const char* variant, int seed) {
    SCOPED_TRACE(concat(variant, " at ", G::stageWidth, ", seed ", seed));
    constexpr int kLongestFramesAloft = 15 * kFramesPerSecond;
    Random::seed(seed);
    // With no loss for a collision the lives cannot run out. The start speed runs from 140 to 240
    // with the seed: seed 7 gives 140 + 25 * 2 = 190.
    GameTrial trial(app, variant,
                    {{"collision_loss", 0},
                     {"tick_start_speed", 140 + 25 * (seed % 5)},
                     {"tick_max_speed", 380},
                     {"total_bugs", 8},
                     {"bug_release_delay", 1}});
    trial.begin();
    const auto& game = trial.game<HockeyGame>();
    const HockeyBall& ball = game.ball();
    const Rectangle rink = app.find<Frame>()->innerRect();
    Point finger = game.paddle().bounds().centre();
    app.down(finger);
    // The step of the loop, app.move(), is its only call that carries the game forward, so the
    // ball is checked once for each move.
    for (int aloft = 0; !trial.isOver(); app.move(finger)) {
        // Only top and bottom get a margin of one radius. Sideways the ball's centre must stay
        // within the rink itself.
        ASSERT_TRUE(rink.inflated(0, ball.radius()).contains(ball.position())) << ball.x << ", " << ball.y;
        if (ball.body().space()) {
            ASSERT_NEAR(ball.body().velocity.length(), ball.speed(), 0.01 * ball.speed());
        }
        // Counts the turns since the ball was last down near the paddle, so a ball that bounces
        // about above for ever fails the test.
        aloft = ball.y > game.paddle().bounds().top() - 2 * ball.radius() ? 0 : aloft + 1;
        ASSERT_LT(aloft, kLongestFramesAloft);
        if (Random::below(4) == 0) {
            // Jumps to within a fifth of the stage's width from the ball. The clamp matters
            // because the paddle ignores a finger beyond its margins.
            finger.x = std::clamp<double>(ball.x + getRandom(0.2, -0.2) * G::stageWidth, Paddle::margin(),
                                          G::stageWidth - Paddle::margin());
        }
    }
    app.up(finger);
}

void playEveryVariantRoughly(int games) {
    // Three screens times four variants make 12 games for each seed, so 100 seeds make 1200.
    for (const auto& [width, height] : {std::pair{1136, 640}, {480, 320}, {1024, 768}}) {
        TestApp app({.width = width, .height = height});
        for (const char* variant : kVariants) {
            for (int seed = 0; seed < games; ++seed) playRoughly(app, variant, seed);
        }
    }
}

TEST(AirHockey, TheBallKeepsItsSpeedStaysInTheFrameAndComesDownAgain) {
    playEveryVariantRoughly(1);
}

// The DISABLED_ prefix makes gtest skip this long run unless disabled tests are asked for.
TEST(AirHockey, DISABLED_TheBallDoesSoInAHundredGamesOfEach) {
    playEveryVariantRoughly(100);
}

}  // namespace
}  // namespace vorlax
