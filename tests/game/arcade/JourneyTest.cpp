/*
 * Walks through the app as a player would, from the main menu to the world screen, a game, its
 * results and back, and then kills it on the results to see what was saved. runLap() does the
 * whole round by touches and can be repeated, because it ends on the main menu where it began.
 * Comparing liveCounts between laps shows whether a round leaves objects alive.
 */
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "platform/core/LiveCounts.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

class JourneyTest : public ArcadeTest {
protected:
    // The screen counts as reached as soon as it is current, so the extra seconds let it settle
    // before the next touch. A failed ASSERT leaves just this helper, not its caller.
    void untilSettled(std::string_view screen, double seconds) {
        ASSERT_TRUE(app.until(screen)) << "still on " << app.screen();
        app.wait(seconds);
    }

    /// From the main menu and back, by touches alone.
    void runLap() {
        BotPlayer bot;
        ASSERT_TRUE(app.untilText("Play with Show"));
        app.wait(1);
        app.tapText("Levels of Vorlax");
        ASSERT_TRUE(app.untilText("Welcome to The Levels of Vorlax"));
        app.wait(4);
        app.drag(kMiddle, kRightZone);
        app.wait(1.1);
        app.tap(kRightZone);
        app.wait(1.1);
        app.tap(kMiddle);
        untilSettled("Arcade_WorldState", 2.5);

        app.tap(tileOf(2, GameDO::kMedium));
        ASSERT_TRUE(app.untilText("one light"));
        app.wait(6.1);
        app.tap(tileOf(1, GameDO::kEasy));
        ASSERT_TRUE(app.hasText("Ror Evududa - Easy"));
        app.wait(0.5);
        app.tapText("Play");
        untilButtons();
        ASSERT_TRUE(bot.lastGame()->won);
        app.tapText("Replay");
        untilPlaying();
        untilButtons();
        app.tapText("Continue");
        untilSettled("Arcade_WorldState", 2.5);

        app.tap(tileOf(1, GameDO::kMedium));
        ASSERT_TRUE(app.hasText("Ror Evududa - Medium"));
        app.tapNamed("BACK_BTN");
        app.tapNamed("BACK_BTN");
        untilSettled("Arcade_WorldCarousel", 1.5);
        // No other game has been played, so the stars of this one game are the whole total on the
        // carousel.
        ASSERT_TRUE(app.hasText(concat(game(1, GameDO::kEasy)->noStars(), "/36")));
        app.tapNamed("HOME_BTN");
        untilSettled("MainMenu", 5);
    }
};

TEST_F(JourneyTest, LapsByTouchLeaveNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(runLap());
    // What the first lap builds and keeps belongs to the baseline, so the counts are taken after
    // it. The bot is local to runLap() and is gone by then.
    const LiveCounts afterFirstLap = liveCounts;
    for (int lap = 2; lap <= 3; ++lap) {
        ASSERT_NO_FATAL_FAILURE(runLap());
        EXPECT_EQ(liveCounts, afterFirstLap) << "lap " << lap;
    }
    EXPECT_THAT(SoundManager::playingSounds(),
                testing::ElementsAre(GameAudio::getAudioURL(GameAudio::MainMusic)));
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

TEST_F(JourneyTest, StarsAndTheUnlockSurviveAKillOnTheResults) {
    {
        // The bot lives in this block alone, so it is gone before the app restarts.
        BotPlayer bot;
        openArcadeGame(app, 1, GameDO::kEasy);
        ASSERT_TRUE(app.until("GameResults", 70));
    }
    const int stars = game(1, GameDO::kEasy)->prevStars();
    ASSERT_GT(stars, 0);

    app.restart();
    open<Arcade_WorldState>();
    EXPECT_EQ(lightsOn(tileOf(1, GameDO::kEasy)), stars);
    EXPECT_FALSE(game(1, GameDO::kMedium)->locked());
    // A result on Easy opens Medium and nothing further.
    EXPECT_TRUE(game(1, GameDO::kHard)->locked());
}

}  // namespace
}  // namespace vorlax
