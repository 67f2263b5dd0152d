/*
 * Runs tweens frame by frame on a plain object and checks its values and its callbacks. run
 * advances the tweens and then collects dropped objects, with 60 frames to the second; TearDown
 * lets the target go and expects no tween to remain. Callbacks made by note append to one log, so
 * its text shows which of them fired and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/LiveCounts.h"
#include "platform/core/Numbers.h"
#include "platform/tween/Timeline.h"

namespace platform {
namespace {

struct Dot : Object {
    Color color() const { return tint; }
    void setColor(Color value) { tint = value; }

    double x = 0, y = 0, rotation = 0;
    Color tint = 0xFF0000;
};

struct Tweens : testing::Test {
    void TearDown() override {
        dot = nullptr;
        Object::collect();
        EXPECT_EQ(liveCounts.tweens, 0);
    }
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Tween::advanceAll();
            Object::collect();
        }
    }
    auto note(const char* text) {
        return [this, text] { log += text; };
    }

    Ref<Dot> dot = make<Dot>();
    std::string log;
};

TEST_F(Tweens, StartValuesAreReadAfterTheDelay) {
    tween(dot, 1).x(100).by(dot->y, 10).delay(0.5).onComplete(dot, note("done"));
    run(20);
    dot->x = dot->y = 20;
    run(40);
    // The delay ends at frame 30, after x became 20. Frame 60 is halfway through the tween, where
    // the default easing has covered three quarters: 20 + 0.75 * 80 = 80.
    EXPECT_NEAR(dot->x, 80, 1e-6);
    run(29);
    EXPECT_EQ(log, "");
    run(1);
    EXPECT_EQ(log, "done");
    EXPECT_EQ(dot->y, 30);
}

TEST_F(Tweens, ANewTweenTakesOverOnlyItsOwnProperties) {
    tween(dot, 1).x(100).y(100).onComplete(dot, note("both "));
    tween(dot, 1).rotation(1).onComplete(dot, note("replaced "));
    run(10);
    // Takes x from the first tween, which goes on with y and completes, and rotation from the
    // second, which has nothing left and must not report.
    tween(dot, 0.1).x(-5).rotation(2);
    run(60);
    EXPECT_EQ(log, "both ");
    EXPECT_EQ((Point{dot->x, dot->y}), (Point{-5, 100}));
    EXPECT_EQ(dot->rotation, 2);
}

TEST_F(Tweens, AYoyoInFramesEndsWhereItBegan) {
    tween(dot, 1).x(3).inFrames().repeat(5).yoyo();
    for (double expected : {3, 0, 3, 0, 3, 0}) {
        run(1);
        EXPECT_NEAR(dot->x, expected, 1e-6);
    }
    EXPECT_FALSE(isTweening(dot));
}

TEST_F(Tweens, ColoursTurnsAndCurvesTakeTheirOwnWay) {
    dot->rotation = 0.1;
    tween(dot, 1)
        .color(0x0000FF)
        .turnTo(dot->rotation, 2 * kPi - 0.3)
        .through({{50, -70}, {100, 0}})
        .ease(Ease::linear);
    run(15);
    EXPECT_NEAR(dot->y, -52.5, 1e-6);
    // Now halfway. The turn takes the short way, since 2 pi - 0.3 is the same angle as -0.3, so
    // 0.1 has come to -0.1. The curve passes through (50, -70) itself.
    run(15);
    EXPECT_EQ(dot->tint, 0x800080u);
    EXPECT_NEAR(dot->rotation, -0.1, 1e-6);
    EXPECT_NEAR(dot->y, -70, 1e-6);
}

TEST_F(Tweens, ACallbackMayDropItsOwnTarget) {
    tween(dot, 1).x(1).onUpdate(dot, [this] { dot = nullptr; }).onComplete(dot, note("tween"));
    delayedCall(0, dot, note("call"));
    run(90);
    EXPECT_EQ(log, "");
}

TEST_F(Tweens, APausedCallKeepsItsRemainingTime) {
    const Ref<Tween> call = delayedCall(1, dot, note("now"));
    run(30);
    call->pause();
    run(100);
    call->resume();
    run(29);
    EXPECT_EQ(log, "");
    run(1);
    EXPECT_EQ(log, "now");
}

TEST_F(Tweens, ARepeatingTimelinePlaysEveryStepInOrder) {
    Timeline::create(dot)
        ->append(tween(dot, 0.5).x(10))
        .append(tween(dot, 0.5).x(30).ease(Ease::linear))
        .call(1, note("b"))
        .call(0, note("a"))
        .repeat(1)
        .onComplete(note("!"));
    // Each pass lasts 60 frames, so frame 105 is 45 into the second one, halfway through the step
    // from 10 to 30.
    run(105);
    EXPECT_NEAR(dot->x, 20, 1e-6);
    run(15);
    EXPECT_EQ(log, "abab!");
    EXPECT_EQ(liveCounts.tweens, 0);
}

}  // namespace
}  // namespace platform
