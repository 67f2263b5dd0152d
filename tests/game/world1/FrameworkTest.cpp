/*
 * Checks the parts that the games share: the life of a game from start to purge, the frame with
 * its timer, score and walls, bodies traced from pictures, and the movement of enemies and balls.
 * Most tests let the application run for an exact number of frames and look at the result just
 * before or after a change is due. The wall test steps the physics space itself, so that it can
 * try a great many shots.
 */
#include <gmock/gmock.h>

#include "components/FrameGauges.h"
#include "managers/GameManager.h"
#include "pellor/orbek/core/PhysBodyISO.h"
#include "pellor/orbek/game11/Game11Catapult.h"
#include "pellor/orbek/objects/Ball.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

TEST(AbstractGame, CompletesOnceAndReportsAValueOutOfBounds) {
    TestApp app;
    GameTrial trial(app, "Game11Catapult", {{"duration", 59.9}, {"ice_life", 5000}});
    // The game has to outlive its completion, because timeUp() is called on it a second time.
    trial.disposeOnCompletion = false;
    int completions = 0;
    trial.game().addEventListener(GameEvent::COMPLETE, &trial, [&] { ++completions; });
    trial.begin();
    trial.game().timeUp();
    trial.game().timeUp();
    EXPECT_EQ(completions, 1);
    // A duration of 59.9 is cut to whole seconds and not rounded. The ice_life that is out of
    // bounds is reported, yet the game still runs.
    EXPECT_EQ(trial.game().duration(), 59);
    EXPECT_THAT(app.errors(), testing::ElementsAre(testing::HasSubstr("ice_life")));
}

TEST(AbstractPhysGame, OutlinesItsBodiesUntilItIsPurged) {
    TestApp app;
    // This trial is there for its sheets, which the game made by hand below uses. The children are
    // counted after it, so they include whatever it put on the stage.
    GameTrial sheets(app, "Game11Catapult");
    const int before = G::stage->numChildren();
    const auto game = make<Game11Catapult>(GameManager::getWorld(1), 60);
    game->setShouldDrawDebug(true);
    game->init({});
    game->enter();
    app.frames(1);
    // The index equals the old number of children, so this is the first child the new game added.
    EXPECT_EQ(G::stage->getChildAt(before)->width(), G::stageWidth);
    game->purge();
    EXPECT_EQ(G::stage->numChildren(), before);
    EXPECT_EQ(PhysGlobals::SPACE, nullptr);
}

TEST(Frame, TheTimerFlashesAtBothEndsAndStartsOver) {
    TestApp app;
    Stage& stage = app.emptyStage();
    const auto world = GameManager::getWorld(1);
    const auto frame = stage.add<Frame>(world, 1136, 640, Frame::Options{.timer = 70});
    int laps = 0;
    frame->addEventListener(Event::COMPLETE, frame, [&] { ++laps; });
    const Quad& bar = *app.find<TimerBar>()->bar;
    frame->startTimer();

    // The bar is checked half a second into the run, during the white flash of the start.
    app.frames(31);
    EXPECT_EQ(bar.color(), 0xFFFFFFu);
    app.wait(34.5);
    EXPECT_EQ(bar.color(), world->color);
    EXPECT_EQ(frame->score(), 3500);
    // 35 of 70 seconds have passed. The exact half, read one frame after the full second, shows
    // that the bar moves in whole seconds.
    EXPECT_DOUBLE_EQ(bar.scaleX, 0.5);
    // This brings the time to about 59.5 seconds, where the bar flashes red. Another 10.6 pass the
    // end at 70, so one lap is counted and the bar is full again.
    app.frames(24 * 60 + 31);
    EXPECT_EQ(bar.color(), 0xFF0000u);
    app.wait(10.6);
    EXPECT_EQ(laps, 1);
    EXPECT_GT(bar.scaleX, 0.99);
}

TEST(Frame, BothScoreColumnsFillFromTheBottom) {
    TestApp app;
    Stage& stage = app.emptyStage();
    stage.add<Frame>(GameManager::getWorld(1), 1136, 640, Frame::Options{.targetScore = 4})->updateScore(2);
    ASSERT_EQ(app.findAll<ScoreSlot>().size(), 8u);
    // Two columns of four slots each light their lower two for a score of 2; those are the ones
    // below the middle of the 640 high frame.
    for (const ScoreSlot* slot : app.findAll<ScoreSlot>()) EXPECT_EQ(slot->isLit(), slot->y > 319);
}

TEST(Frame, NoShotGetsThroughTheWall) {
#ifdef NDEBUG
    constexpr int kShots = 2000;
#else
    constexpr int kShots = 100;
#endif
    for (const auto& [width, height] : {std::pair{480, 320}, {1136, 640}, {1920, 1080}}) {
        TestApp app({.width = width, .height = height});
        GameTrial trial(app, "Game11Catapult", {{"catapult_max_pull", 50}, {"total_bullets", 1}});
        const Catapult& catapult = trial.game<Game11Catapult>().catapult();
        // One tick, made by hand, is used again for every shot. The catapult's own tick leaves the
        // space so that the two cannot collide.
        const auto tick =
            make<CatapultBullet>(catapult.bullets()[0]->display()->texture(), 0, 0, catapult.tickRadius());
        catapult.bullets()[0]->body()->leaveSpace();
        // A centre that stays within the stage less one radius on each side means that the whole
        // tick is inside.
        const Rectangle inside =
            Rectangle{0, 0, G::stageWidth, G::stageHeight}.inflated(-tick->radius(), -tick->radius());
        for (int shot = 0; shot < kShots; ++shot) {
            // The angle lies between straight up and straight down on the right, so each shot has
            // the full strength and starts from the pulled-back place on the left.
            const Point pull = Point::polar(catapult.maxPull(), getRandom(kPi / 2, -kPi / 2));
            tick->activate();
            tick->body()->position = catapult.basePoint() - pull;
            tick->fire(pull.x * catapult.force, pull.y * catapult.force);
            for (int frame = 0; frame < 90; ++frame) PhysGlobals::SPACE->step(kFrameSeconds);
            ASSERT_TRUE(inside.contains(tick->body()->position)) << width << " wide, shot " << shot;
        }
    }
}

TEST(PhysBodyISO, ATracedBodyIsCentredOnItsMass) {
    Bitmap picture(100, 60);
    picture.copyPixels(Bitmap(60, 40, Pixel::opaque(0)), {0, 0, 60, 40}, {40, 0});
    const PhysBitmapDataISO field(picture);
    EXPECT_EQ(field.iso(50, 10), -127);
    // Solid pixels are -127 and beyond the picture's edge the field is positive. Halfway between
    // the last column and the outside, the value 0.5 fits the mean of -127 and 128.
    EXPECT_EQ(field.iso(99.5, 10), 0.5);
    const auto body = PhysBodyISO::run(field, field.bounds);
    EXPECT_LT(body->localCentreOfMass().length(), 1e-6);
    // The solid block covers 40 to 100 across and 0 to 40 down, so its middle is (70, 20) and the
    // picture has to be moved back by that much.
    EXPECT_LT((body->graphicOffset - Point{-70, -20}).length(), 2);
}

TEST(Enemy, OrbitsBackwardsFirstAndSweepsFromItsStartAgain) {
    TestApp app;
    GameTrial trial(app, "Game11Catapult");
    trial.begin();
    const auto orbiting = make<Enemy>(sheetTexture("common", "tick.png"));
    const auto sweeping = make<Enemy>(sheetTexture("common", "tick.png"));
    orbiting->rotateAroundPoint({500, 300}, 2, 100, 0);
    sweeping->postion(-200, 100);
    sweeping->moveToPoint(600, 100, 2, 0);
    // One frame before the 2 seconds are over, the sweep has come to about -200 + 800 x 119 / 120
    // = 593. Two frames later it is back near -193, so it jumps to its start and does not turn
    // round.
    app.frames(119);
    EXPECT_EQ(orbiting->rotationVelocity, -2);
    EXPECT_NEAR((orbiting->position() - Point{500, 300}).length(), 100, 3);
    EXPECT_GT(sweeping->x, 590);
    app.frames(2);
    EXPECT_LT(sweeping->x, -180);
}

TEST(Ball, KeepsItsSpeedAndIsNotRelaunchedAfterStop) {
    TestApp app;
    GameTrial trial(app, "Game11Catapult");
    trial.begin();
    const auto ball = make<Ball>(40, 400, 480);
    ball->postion(500, 300);
    ball->fire(0.3, 2);
    // Each step adds a tenth as long as the speed is below 480: 400, 440, 484. The third call
    // finds 484 and changes nothing, so the limit can be passed by one step.
    for (int i = 0; i < 3; ++i) ball->increaseSpeed();
    app.wait(3);
    EXPECT_NEAR(ball->body().velocity.length(), 484, 0.01);

    ball->showHit();
    // After a hit the ball waits at the place it was fired from, outside the space, and is
    // launched again between 1.4 and 1.6 seconds later.
    app.wait(1.4);
    EXPECT_EQ(ball->position(), (Point{500, 300}));
    EXPECT_FALSE(ball->body().space());
    app.wait(0.2);
    EXPECT_TRUE(ball->body().space());
    ball->showHit();
    app.wait(1.2);
    // Stopped 1.2 seconds after the hit, while the next launch is still pending; the 2 seconds
    // that follow would have shown it.
    ball->stop();
    app.wait(2);
    EXPECT_FALSE(ball->body().space());
}

}  // namespace
}  // namespace vorlax
