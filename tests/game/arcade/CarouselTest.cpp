/*
 * Steps through the ring of world cards by swipes, arrows and taps, and checks which world opens
 * or which screen is reached. arrive() waits for the card to come to rest, since touches before
 * that are ignored; enter() then shows where the carousel stands by opening the card in front.
 */
#include "components/WorldCarouselHolder.h"
#include "gpuStates/arcade/Arcade_WorldCarousel.h"
#include "managers/SettingsManager.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

class CarouselTest : public ArcadeTest {
protected:
    static constexpr double kStepSeconds = 1.1;

    void arrive(int worldID) {
        open<Arcade_WorldCarousel>(worldID);
        app.wait(1.3);
    }

    /// Taps the card, and gives the id of the world that opens; 0 if none does.
    int enter() {
        app.tap(kMiddle);
        return app.until("Arcade_WorldState", 1.1) ? G::currentWorld->id : 0;
    }
};

TEST_F(CarouselTest, GesturesStepRoundTheRing) {
    struct Case {
        const char* gesture;
        int from;
        Point down, up;
        int to;
    };
    // The ring has seven worlds, so 1 leads back to 7 and 7 on to 1. A swipe of 210 pixels steps,
    // one of 140 does not. An arrow answers to where the touch began and not to where it ended.
    const Case cases[] = {
        {"swipe left", 1, kMiddle, kLeftZone, 2},
        {"swipe right, round the end", 1, kMiddle, kRightZone, 7},
        {"short swipe", 3, kMiddle, {100, 160}, 3},
        {"right arrow, round the end", 7, kRightZone, kRightZone, 1},
        {"left arrow, lifted anywhere", 4, kLeftZone, kRightZone, 3},
    };
    for (const auto& [gesture, from, down, up, to] : cases) {
        SCOPED_TRACE(gesture);
        arrive(from);
        app.drag(down, up);
        EXPECT_TRUE(from == to || isPlaying(GameAudio::byName(concat("level_", to))));
        app.wait(kStepSeconds);
        // Stepping alone does not change the current world; entering does.
        EXPECT_EQ(G::currentWorld->id, from);
        EXPECT_EQ(enter(), to);
        EXPECT_TRUE(app.hasText(concat("Level ", to)));
    }
}

TEST_F(CarouselTest, ANudgeIsATapAndTheFrameStillFillsTheStage) {
    arrive(2);
    const Frame* frame = app.find<Frame>();
    app.drag(kMiddle, kMiddle + Point{10, 0});
    app.wait(0.95);
    EXPECT_NEAR(frame->localToGlobal({}).x, 0, 1);
    ASSERT_TRUE(app.until("Arcade_WorldState", 0.2));
    EXPECT_EQ(app.find<Frame>(), frame);
    EXPECT_GT(frame->numChildren(), 0);
}

TEST_F(CarouselTest, TouchesThatBeginWhileTheCardMovesDoNothing) {
    open<Arcade_WorldCarousel>();
    // Of these touches only the second tap counts. The first comes before the card has arrived,
    // the third during the step, and the last begins during the step, so lifting it later does
    // nothing: world 1 becomes 2.
    app.tap(kRightZone);
    app.wait(1.3);
    app.tap(kRightZone);
    app.tap(kRightZone);
    app.down(kRightZone);
    app.wait(kStepSeconds);
    app.up(kRightZone);
    EXPECT_EQ(enter(), 2);
}

TEST_F(CarouselTest, TheFirstWayOutWins) {
    arrive(1);
    app.tap(kMiddle);
    app.tapNamed("HOME_BTN");
    app.wait(3);
    EXPECT_EQ(app.screen(), "Arcade_WorldState");

    arrive(1);
    // A second touch holds the card while Home is tapped. Lifting it afterwards must not open the
    // world, as the way out is already chosen.
    app.down(kMiddle, 1);
    app.tapNamed("HOME_BTN");
    app.up(kMiddle, 1);
    app.wait(3);
    EXPECT_EQ(app.screen(), "MainMenu");
}

TEST_F(CarouselTest, HomeWorksBeforeTheCardHasArrivedAndDuringAStep) {
    open<Arcade_WorldCarousel>();
    app.tapNamed("HOME_BTN");
    EXPECT_TRUE(app.until("MainMenu", 1));

    arrive(1);
    app.tap(kRightZone);
    app.tapNamed("HOME_BTN");
    EXPECT_TRUE(app.until("MainMenu", 1));
}

TEST_F(CarouselTest, AWorldThatIsNotOpenYetCanOnlyBePassed) {
    // Six open worlds make 7 the first closed one: it can be reached and left, but a tap on it
    // opens nothing, and enter() gives 0.
    SettingsManager::xml().child("worlds").attribute("unlocked") = 6;
    arrive(7);
    EXPECT_TRUE(app.hasText("Coming Soon"));
    EXPECT_FALSE(app.hasText("Enter"));
    EXPECT_EQ(enter(), 0);
    app.tap(kLeftZone);
    app.wait(kStepSeconds);
    EXPECT_EQ(enter(), 6);
}

}  // namespace
}  // namespace vorlax
