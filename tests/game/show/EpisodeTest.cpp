// Whole episodes, from the menu to the end page and back.

#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "managers/SyncGameManager.h"
#include "pellor/orbek/game70/Obj70Tick.h"
#include "tests/game/show/ShowApp.h"

namespace vorlax {
namespace {

constexpr int kFinal = SyncGameManager::kFinalLevel;
// The most seconds the final may take before the end page has to show.
constexpr double kLongestFinal = 150;
// Waited after a page is reached, so that the slide between pages has finished before anything is
// compared.
constexpr double kSlideSeconds = 0.5;

std::pair<int, int> banked() {
    return {EpisodeManager::zudoruzCount(), EpisodeManager::powerupCount()};
}

// Expects a started final to be won and to bank one zudoruz and one powerup for each level won
// before it. A failed ASSERT returns from this helper only, and the calling test carries on.
void expectTicketHome(ShowApp& app, int wins) {
    ASSERT_TRUE(app.untilPage("End", kLongestFinal));
    EXPECT_EQ(banked(), std::pair(wins, wins));
    // The record is checked for presence before it is dereferenced on the next line.
    ASSERT_TRUE(GameManager::lastPlayed());
    EXPECT_TRUE(GameManager::lastPlayed()->won);
    EXPECT_TRUE(app.untilText("found your return ticket", 1));
    EXPECT_TRUE(app.untilText(concat("Zudoruzes collected : ", wins), 12));
    app.wait(kSlideSeconds);
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

/// Takes the player to the start of the final with two levels won.
void reachTheFinal(ShowApp& app) {
    app.jumpTo("arrived", kFinal);
    EXPECT_TRUE(app.hasText("The Final Level"));
    // Marks two levels as won without playing them, so a won final has to bank two of each.
    SyncGameManager::getGameDOByNo(2)->syncPlayed = SyncGameManager::getGameDOByNo(5)->syncPlayed =
        GameDO::kWon;
    SyncGameManager::finalDelay = 3;
    app.startGame(kFinal);
}

// The parameter is the number of the episode to play.
class Episode : public testing::TestWithParam<int> {};

TEST_P(Episode, PlaysInFull) {
#ifndef NDEBUG
    // Builds without NDEBUG skip the full episodes; the shorter tests below still run there.
    GTEST_SKIP() << "Half an hour of play takes too long under the sanitizers";
#endif
    ShowApp app;
    app.content = GetParam();
    app.bots.setEnabled(true);
    app.tv.play(app.content);
    int wins = 0;
    for (int level = 1; level < kFinal; ++level) {
        // 0.7 seconds into the segment the game has to be running, and 5.2 seconds into "gameEnd"
        // the results have replaced it.
        app.runTo("gameStart", level, 0.7);
        ASSERT_TRUE(app.bots.runningGame()) << level;
        app.runTo("gameEnd", level, 5.2);
        EXPECT_EQ(app.where(), "Results") << level;
        EXPECT_TRUE(app.bots.lastGame()->won) << SyncGameManager::getGameDOByNo(level)->initClass();
        // `won` adds one or nothing, so the amount to be banked follows from the games as they
        // were played.
        wins += app.bots.lastGame()->won;
    }
    app.runTo("gameStart", kFinal);
    expectTicketHome(app, wins);
    app.expectCleanWayHome();
}

// The upper end is excluded, so this covers episodes 16 to 35, each named by its number.
INSTANTIATE_TEST_SUITE_P(Content, Episode, testing::Range(16, 36), testing::PrintToStringParamName());

TEST(Episodes, OneWithItsWaitsSkippedIsBankedAndEndsOnTheAchievements) {
    ShowApp app;
    app.content = 21;
    int wins = 0;
    for (int level = 1; level < kFinal; ++level) {
        // The first level is left unplayed, so that there is a loss to leave out of the count.
        app.bots.setEnabled(level > 1);
        app.startGame(level);
        // The bots get up to 55 seconds to finish. Level 1 has no player, so waiting for its game
        // would be pointless and the jump ends it.
        if (level > 1) app.until([&] { return !app.bots.runningGame(); }, 55);
        app.jumpTo("gameEnd", level);
        ASSERT_TRUE(app.untilPage("Results", 4));
        wins += app.bots.lastGame()->won;
    }
    // At least one win and fewer than six, so that the banked figure can be mistaken neither for
    // nothing nor for the number of levels.
    EXPECT_THAT(wins, testing::AllOf(testing::Gt(0), testing::Lt(6)));
    app.startGame(kFinal);
    expectTicketHome(app, wins);

    app.tapText("Done");
    EXPECT_TRUE(app.untilText("Remember to come back next time", 2));
    ASSERT_TRUE(app.untilPage("MainMenu", 11));
    EXPECT_TRUE(G::autoPopAchievements);
}

TEST(Episodes, AWrongTicketAndATimeOutBankNothing) {
    for (const bool guesses : {true, false}) {
        ShowApp app;
        reachTheFinal(app);
        // Waits until the game takes touches, since an earlier tap on a ticket would go unheard.
        ASSERT_TRUE(app.until([&] { return app.bots.runningGame()->touchable(); }));
        const std::vector<Obj70Tick*> tickets = app.findAll<Obj70Tick>();
        // Takes ticket 0 unless that is the winner, and then ticket 1, so the guess is wrong as
        // long as a single ticket wins.
        if (guesses) app.tap(*tickets[tickets[0]->winner() ? 1 : 0]);

        // A wrong guess ends the game at once, while running out of time needs the longer limit.
        ASSERT_TRUE(app.untilPage("End", guesses ? 9 : 19));
        EXPECT_TRUE(app.untilText("You lost. Unlucky Earth twerp.", 2));
        EXPECT_TRUE(app.untilText("You're stuck in the Levels of Vorlax!", 12));
        app.wait(kSlideSeconds);
        // Two levels were won on the way here, and a lost final still banks none of them.
        EXPECT_EQ(banked(), std::pair(0, 0));
        ASSERT_TRUE(GameManager::lastPlayed());
        EXPECT_FALSE(GameManager::lastPlayed()->won);
        app.expectCleanWayHome();
    }
}

TEST(Episodes, TheFinalIgnoresTheTimelineAndIsBankedOnce) {
    ShowApp app;
    app.bots.setEnabled(true);
    reachTheFinal(app);
    // Once the final is under way, segments of the level before it must not pull the player out.
    for (const char* segment : {"herculean", "instructions", "gameEnd"}) {
        app.jumpTo(segment, 6);
        EXPECT_EQ(app.where(), "Playing");
    }
    ASSERT_TRUE(app.untilPage("End"));
    // Reaching the final's segments again from the end page must neither start another game nor
    // bank a second time, which would make the counts 4 and 4.
    app.jumpTo("instructions", kFinal);
    app.jumpTo("gameStart", kFinal);
    EXPECT_EQ(app.where(), "End");
    EXPECT_EQ(banked(), std::pair(2, 2));

    // The ticket scene is still showing.
    app.expectCleanWayHome();
    // Going home this way leaves the flag unset, in contrast to the "Done" button, after which it
    // is true.
    EXPECT_FALSE(G::autoPopAchievements);
}

}  // namespace
}  // namespace vorlax
