/*
 * Checks the show's pages and the parts around them: the listening page and its checks, the bottom
 * bar, the briefing's hint cards, the countdown dial and the row of results. A ShowApp supplies
 * the screen and a simulated programme, and the tests move time or the programme on and read back
 * what is shown. Timings are tested from both sides, just before and just after a change is due.
 */
#include "components/HintHolder.h"
#include "components/StatusDial.h"
#include "managers/HintsManager.h"
#include "tests/game/show/ShowApp.h"

namespace vorlax {
namespace {

TEST(ShowPages, ListeningAndTheFiveChecksAlternateUntilTheShowIsHeard) {
    ShowApp app;
    for (int round = 0; round < 2; ++round) {
        // The change is due between 17.3 and 17.7 seconds. The second round shows that the wait
        // starts afresh after the checks.
        app.wait(17.3);
        EXPECT_EQ(app.where(), "Listening");
        ASSERT_TRUE(app.untilPage("Troubleshooting", 0.4));
        app.wait(1);
        EXPECT_TRUE(app.hasText("Finding Vorlax..."));
        // Each "Done" brings the next question, so the order matters, and the last one leads back
        // to "Listening".
        for (const char* check : {"We seem to have lost Vorlax. Let's see if we can find him ...",
                                  "Are you watching Vorlax right now?",
                                  "Have you paused? The show needs to be playing for this to work.",
                                  "Have you got the volume turned up? Vorlax doesn't like to shout",
                                  "Is the microphone working on your device?"}) {
            EXPECT_TRUE(app.hasText(check)) << check;
            app.tapText("Done");
        }
        ASSERT_TRUE(app.untilPage("Listening", 0.6));
        EXPECT_EQ(app.show().bottomBar()->infoText->format.color, 0xFFFFFFu);
    }
}

TEST(ShowPages, TheBottomBarFadesInAsTheScreenShows) {
    ShowApp app;
    const PlaySync_BottomBar& bar = *app.show().bottomBar();
    EXPECT_LT(bar.alpha, 0.1);
    // The fade is caught halfway at 0.35 seconds and has to be complete by 0.8.
    app.wait(0.35);
    EXPECT_GT(bar.alpha, 0.3);
    EXPECT_LT(bar.alpha, 0.95);
    app.wait(0.45);
    EXPECT_EQ(bar.alpha, 1);
}

TEST(ShowPages, TheBriefingStepsThroughItsHintsInPairsAndSurvivesItsOwnReplacement) {
    ShowApp app;
    app.tv.play(app.content);
    ASSERT_TRUE(app.untilPage("Hints"));
    const std::vector<HintDO> hints = HintsManager::getHintsByGameID(0);
    ASSERT_EQ(hints.size(), 7u);

    for (int visit = 0; visit < 2; ++visit) {
        // Puts each look two seconds into a pair, clear of the change that comes every eight.
        app.wait(2);
        // Seven hints do not divide into pairs, so the last one is shown beside the first again.
        for (const auto& [left, right] : {std::pair(0, 1), {2, 3}, {4, 5}, {6, 0}}) {
            const std::vector<HintHolder*> cards = app.findAll<HintHolder>();
            ASSERT_EQ(cards.size(), 2u);
            EXPECT_THAT(textsOf(*cards[0]), testing::ElementsAre(hints[left].text));
            EXPECT_THAT(textsOf(*cards[1]), testing::ElementsAre(hints[right].text));
            EXPECT_LT(cards[0]->x, cards[1]->x);
            app.wait(8);
        }
        // Clearing the level and sending the first sync again replaces the briefing with a new
        // one, which has to start over from the first pair.
        app.show().gameDO = nullptr;
        app.tv.send("syncFirst");
    }
}

TEST(ShowPages, TheDialCountsDownToTheComingGameOnly) {
    // From a minute upwards the text has minutes and two-digit seconds, as 750 = 12 x 60 + 30
    // gives "12:30". Below that it is the bare seconds, so 60 reads "1:00" and 59 reads "59".
    for (const auto& [seconds, text] :
         {std::pair(750, "12:30"), {75, "1:15"}, {60, "1:00"}, {59, "59"}, {9, "9"}, {0, "0"}})
        EXPECT_EQ(StatusDial::countdownText(seconds), text);

    ShowApp app;
    StatusDial& dial = *app.find<StatusDial>();
    app.jumpTo("arrived", 3);
    // After a rewind the later level's countdown is still ahead, and must not show through.
    app.jumpTo("arrived", 1);
    for (const auto& [left, text] : {std::pair(65, "1:05"), {64, "1:04"}, {40, "40"}}) {
        // Stops 0.3 seconds into each displayed second: for 65 the offset is -64.7, and the 64.7
        // seconds left are rounded up to "1:05".
        app.runTo("gameStart", 1, 0.3 - left);
        EXPECT_THAT(textsOf(dial), testing::ElementsAre(text));
    }
    dial.changeState(StatusDial::SYNCHRONISED);
    // Leaves time for the change of state, after which the dial carries no text.
    app.wait(2);
    EXPECT_THAT(textsOf(dial), testing::IsEmpty());
}

TEST(ShowPages, TheResultRowNumbersOnlyTheLevelsNotPlayed) {
    ShowApp app;
    app.startGame(1);
    app.jumpTo("gameEnd", 1);
    ASSERT_TRUE(app.untilPage("Results"));
    // Level 1 has a result and therefore loses its number, while levels 2 to 6 keep theirs.
    EXPECT_THAT(textsOf(*app.show().bottomBar()->progressBar), testing::ElementsAre("2", "3", "4", "5", "6"));
}

}  // namespace
}  // namespace vorlax
