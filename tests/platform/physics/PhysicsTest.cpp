/*
 * Steps a small physics space and checks which contacts are reported and where the ball goes. The
 * fixture supplies a space and a bullet ball at its centre, add() puts further bodies in, and
 * note() appends a word to the log for each contact between the ball and another body, so the log
 * shows both the number and the order of events. After each test the objects are released and
 * counted. The last test is separate and traces outlines from a function.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Numbers.h"
#include "platform/physics/Space.h"
#include "platform/physics/Tracing.h"

namespace platform::physics {
namespace {

constexpr CbType kBall = 1;
constexpr CbType kOther = 2;

struct Physics : testing::Test {
    Physics() { ball->isBullet = true; }
    void TearDown() override {
        // The fixture's own references go first. Otherwise the space and the ball would still be
        // alive when the counts are compared.
        space = nullptr;
        ball = nullptr;
        Object::collect();
        EXPECT_EQ(liveCounts, LiveCounts{});
    }

    Ref<Body> add(BodyType type, CbType tag, std::vector<Shape> shapes) {
        auto body = make<Body>(type, std::move(shapes));
        body->cbType = tag;
        body->setSpace(space);
        return body;
    }
    void note(Interaction interaction, const char* text) {
        space->addListener(interaction, kBall, kOther, space, [this, text](const Contact& contact) {
            // The listener names kBall first, so the contact's first body must be the ball.
            EXPECT_EQ(&contact.first, ball.get());
            log += text;
        });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) space->step(kFrameSeconds);
    }

    // The space is declared ahead of the ball because add() puts the ball into it.
    Ref<Space> space = make<Space>();
    Ref<Body> ball = add(BodyType::Dynamic, kBall, {Shape::circle(10).with({INFINITY, 0, 1})});
    std::string log;
};

TEST_F(Physics, ASlowBallBouncesOnceOffTheSeamOfTwoShapes) {
    // The rectangles meet at y = 0, right on the ball's path. With radius 10 it touches them at x
    // = 20 and must report one hit, not one for each shape.
    add(BodyType::Static, kOther, {Shape::rectangle({30, -50, 20, 50}), Shape::rectangle({30, 0, 20, 50})});
    note(Interaction::CollisionBegin, "hit ");
    note(Interaction::CollisionEnd, "gone");
    // Drag would slow the ball, and it has to come back at nearly its full 40.
    space->worldLinearDrag = 0;
    ball->velocity = {40, 0};
    run(60);
    EXPECT_EQ(log, "hit gone");
    EXPECT_NEAR(ball->velocity.x, -40, 0.5);
}

TEST_F(Physics, AThinSensorCatchesAFastBall) {
    add(BodyType::Kinematic, kOther, {Shape::rectangle({120, -50, 2, 100}).asSensor()});
    note(Interaction::SensorBegin, "in ");
    note(Interaction::SensorEnd, "out");
    // At 60 steps a second the ball covers about 83 units a step, far more than the sensor's
    // thickness of 2, so a test of end positions alone would miss it.
    ball->velocity = {5000, 0};
    run(5);
    EXPECT_EQ(log, "in out");
}

TEST_F(Physics, AnOverlapOutlastsLockingAndEndsAStepAfterRemoval) {
    add(BodyType::Static, kOther, {Shape::circle(30).asSensor()});
    note(Interaction::SensorBegin, "in ");
    note(Interaction::SensorEnd, "out");
    run(2);
    ball->allowMovement = false;
    run(2);
    // Leaving the space does not report the end at once. It comes with the next step, even though
    // the ball is no longer there.
    ball->leaveSpace();
    EXPECT_EQ(log, "in ");
    run(1);
    EXPECT_EQ(log, "in out");
}

TEST_F(Physics, AHandlerMayDisposeTheSpace) {
    // Both boxes overlap the ball, so a second contact is waiting when the first handler disposes
    // the space. It must not be reported.
    for (int i = 0; i < 2; ++i) add(BodyType::Static, kOther, {Shape::box(5, 5)});
    space->addListener(Interaction::CollisionBegin, kBall, kOther, space, [this](const Contact&) {
        log += "hit";
        space->dispose();
    });
    run(3);
    EXPECT_EQ(log, "hit");
    EXPECT_EQ(ball->space(), nullptr);
}

TEST_F(Physics, AStiffJointArrivesAtOnceAndASoftOneLags) {
    const auto joint = make<PivotJoint>(ball);
    joint->setSpace(space);
    joint->active = joint->stiff = true;
    joint->worldAnchor = {900, 0};
    run(1);
    EXPECT_EQ(ball->position, (Point{900, 0}));
    // A soft joint covers less than half of the 100 units in one step and is within 1 of the
    // anchor after 40 more.
    joint->stiff = false;
    joint->worldAnchor = {900, 100};
    run(1);
    EXPECT_LT(ball->position.y, 50);
    run(40);
    EXPECT_NEAR(ball->position.y, 100, 1);
}

TEST_F(Physics, BadShapesAndNumbersAreSurvived) {
    // Among these are a box almost without height, a polygon with just two distinct points and a
    // circle of radius NaN.
    add(BodyType::Dynamic, kOther,
        {Shape::regular(40, 30), Shape::box(100, 1e-6), Shape::polygon({{0, 0}, {0, 0}, {1, 1}}),
         Shape::circle(NAN)});
    ball->velocity = {NAN, INFINITY};
    run(10);
    // A NaN in the position must be gone after a single step.
    ball->position.x = NAN;
    run(1);
    EXPECT_TRUE(std::isfinite(ball->position.length()));
}

TEST(Tracing, ARingKeepsItsHole) {
    struct Ring : IsoFunction {
        double iso(double x, double y) const override {
            // Negative between the radii 50 and 90, which gives an outer outline and one for the
            // hole.
            return std::abs(Point{x - 100, y - 100}.length() - 70) - 20;
        }
    };
    std::vector<Polygon> outlines = traceOutlines(Ring(), {0, 0, 200, 200}, {8, 8}, 2);
    ASSERT_EQ(outlines.size(), 2u);
    for (Polygon& outline : outlines) outline = simplify(outline, 1.5);
    EXPECT_LT(outlines[0].size(), 35u);

    double area = 0;
    for (const Polygon& piece : convexPieces(outlines)) area += Shape::polygon(piece).area();
    // The ring measures 5600 pi, about 17,593. Were the hole filled in, it would be 8100 pi, about
    // 25,447, far outside the tolerance.
    EXPECT_NEAR(area, kPi * (90 * 90 - 50 * 50), 400);
}

}  // namespace
}  // namespace platform::physics
