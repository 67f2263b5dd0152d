// The screen under a programme that runs on, is joined late, is lost, and is skipped about in.

#include <random>

#include "managers/GameManager.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "tests/game/show/ShowApp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedEnv.h"

namespace vorlax {
namespace {

using testing::Contains;

// Walks one level in the programme's own order. Offsets are seconds from the start of a segment,
// and a negative one lies before it.
TEST(Show, FollowsALevelFromItsFlightToTheNextBriefing) {
    ShowApp app;
    app.jumpTo("flying", 1, -14);
    EXPECT_EQ(app.where(), "FoundVorlax");
    EXPECT_TRUE(app.hasText("Waiting to join"));

    struct Stop {
        const char* segment;
        double offset;
        const char* page;
        const char* text;
    };
    // Several stops sit on either side of a change: 4.8 seconds into "gameEnd" the overlay still
    // shows, and at 5.2 the results do. A null text means that only the page is checked. No bot
    // plays here, which is why the tally reads "Lost : 1".
    const Stop stops[] = {
        {"flying", 1, "Hints", "Flying: Level 1"},
        {"docking", 1, "Hints", "Docking: Level 1"},
        {"arrived", 2, "LevelName", "Arrived: Level 1"},
        {"instructions", 2, "Instructions", "How to play"},
        {"gameStart", -1.2, "Instructions", "Level 1"},
        {"gameStart", 0.7, "Playing", nullptr},
        {"gameEnd", 4.8, "Playing", nullptr},
        {"gameEnd", 5.2, "Results", "Results"},
        {"herculean", 2, "YouVsVorlax", "Lost : 1"},
        {"herculean", 4.8, "YouVsVorlax", nullptr},
        {"herculean", 6.5, "Hints", "Mission Briefing"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(concat(stop.segment, " + ", stop.offset));
        app.runTo(stop.segment, 1, stop.offset);
        EXPECT_EQ(app.where(), stop.page);
        EXPECT_TRUE(!stop.text || app.hasText(stop.text));
        EXPECT_EQ(app.hasIcons(), app.where() != "Playing");
        // The orbek is away exactly while a game runs. This is not the same as being on the
        // "Playing" page, which also covers the overlay after the game.
        EXPECT_EQ(OrbekManager::orbek() == nullptr, app.bots.runningGame() != nullptr);
    }
    // The level moves on with the briefing that follows "herculean", before the next flight
    // begins.
    EXPECT_EQ(app.show().level(), 2);
    app.expectCleanWayHome();
}

TEST(Show, AGameWonEarlyKeepsItsOverlayUntilFourSecondsAfterTheShows) {
    ShowApp app;
    app.bots.setEnabled(true);
    app.startGame(1);
    // The bot has to win inside the level's time, so that the overlay then waits for the show to
    // catch up.
    ASSERT_TRUE(app.until([&] { return !app.bots.runningGame(); }, 58));
    EXPECT_EQ(app.resultOf(1), GameDO::kWon);
    ASSERT_TRUE(GameManager::lastPlayed());
    EXPECT_TRUE(GameManager::lastPlayed()->won);
    // A level can be won without any score being recorded.
    EXPECT_FALSE(GameManager::lastPlayed()->score);
    EXPECT_TRUE(OrbekManager::orbek());

    // The overlay of a game won early closes between 3.8 and 4.2 seconds into "gameEnd", sooner
    // than the one in the test above, which is still up at 4.8.
    app.runTo("gameEnd", 1, 3.8);
    EXPECT_EQ(app.where(), "Playing");
    app.runTo("gameEnd", 1, 4.2);
    EXPECT_EQ(app.where(), "Results");
    app.jumpTo("herculean", 1);
    EXPECT_TRUE(app.hasText("Won : 1") && app.hasText("Lost : 0"));
}

TEST(Show, CanBeJoinedInAnySegmentAndLeftFromThere) {
    struct Join {
        const char* segment;
        int level;
        double offset;
        const char* page;
        int nextLevel;
    };
    // Joining in time to read the instructions counts as taking part: 31.2 seconds before
    // "gameStart" still opens them, 30.4 seconds before does not. `nextLevel` is the level the
    // screen then holds: joining during game 6 gives 7, while joining during 7 stays at 7.
    const Join joins[] = {
        {"introStart", 1, 30, "FoundVorlax", 1},
        {"flying", 2, 1, "FoundVorlax", 2},
        {"docking", 3, 1, "FoundVorlax", 3},
        {"arrived", 4, 1, "LevelName", 4},
        {"instructions", 1, 1, "Instructions", 1},
        {"gameStart", 1, -31.2, "Instructions", 1},
        {"gameStart", 1, -30.4, "JoinedDuringGame", 1},
        {"gameStart", 6, 1, "JoinedDuringGame", 7},
        {"gameStart", 7, 1, "JoinedDuringGame", 7},
        {"gameEnd", 5, 1, "FoundVorlax", 5},
        {"herculean", 6, 1, "YouVsVorlax", 7},
    };
    ShowApp app;
    for (const Join& join : joins) {
        SCOPED_TRACE(concat(join.segment, " ", join.level, " + ", join.offset));
        app.jumpTo(join.segment, join.level, join.offset);
        EXPECT_EQ(app.where(), join.page);
        EXPECT_EQ(app.show().level(), join.nextLevel);
        app.expectCleanWayHome();
        // The programme is stopped before the player enters again, so that the next join starts
        // without sync.
        app.tv.pause();
        app.enter();
    }
}

TEST(Show, ALevelJoinedTooLateIsNotPlayedButTheNextIsOffered) {
    ShowApp app;
    // Twenty seconds before the start is past the point where the level can still be joined, so
    // the game's start changes nothing.
    app.jumpTo("gameStart", 1, -20);
    app.runTo("gameStart", 1, 2);
    EXPECT_EQ(app.where(), "JoinedDuringGame");
    app.jumpTo("gameEnd", 1);
    app.jumpTo("herculean", 1);
    // A level that was sat out counts as neither won nor lost.
    EXPECT_TRUE(app.hasText("Won : 0") && app.hasText("Lost : 0"));
    app.jumpTo("instructions", 2);
    EXPECT_EQ(app.where(), "Instructions");
}

TEST(Show, HomeLeavesNothingBehindFromTheOtherPagesOrInMidLoad) {
    // Each entry holds the page to leave from and the steps that lead there from a freshly entered
    // screen. The first needs none, because entering already shows "Listening".
    const std::pair<const char*, std::function<void(ShowApp&)>> ways[] = {
        {"Listening", [](ShowApp&) {}},
        {"Troubleshooting", [](ShowApp& app) { app.wait(19); }},
        {"FoundVorlax", [](ShowApp& app) { app.tv.play(app.content), app.untilPage("FoundVorlax"); }},
        {"Hints", [](ShowApp& app) { app.tv.play(app.content), app.untilPage("Hints"); }},
        {"Hints", [](ShowApp& app) { app.jumpTo("flying", 1), app.wait(19); }},
        {"Instructions", [](ShowApp& app) { app.prepare(1); }},
        {"Results",
         [](ShowApp& app) { app.startGame(1), app.jumpTo("gameEnd", 1), app.untilPage("Results"); }},
    };
    ShowApp app;
    for (const auto& [page, getThere] : ways) {
        SCOPED_TRACE(page);
        getThere(app);
        EXPECT_EQ(app.where(), page);
        app.expectCleanWayHome();
        app.tv.pause();
        app.enter();
    }
}

TEST(Show, LostSyncOpensTheChecksAfterSeventeenSecondsUnlessItComesBack) {
    ShowApp app;
    app.jumpTo("introStart", 1);
    app.tv.send("syncLost");
    app.wait(5);
    // A repeated notice starts the count again. The sync returns 15 seconds after the second one,
    // which is 20 after the first, so the checks must not open. The five seconds after that carry
    // the test past the second notice's own deadline.
    app.tv.send("syncLost");
    app.wait(15);
    app.tv.send("resync", "22");
    app.wait(5);
    EXPECT_EQ(app.where(), "Hints");

    // Clears the record of calls, so that the reset found below belongs to this loss.
    app.tv.calls().clear();
    app.tv.pause();
    // The seventeen seconds begin about ten after the pause, so at 27 the briefing still shows and
    // within one more second the checks replace it.
    app.wait(10 + 17);
    EXPECT_EQ(app.where(), "Hints");
    EXPECT_TRUE(app.untilPage("Troubleshooting", 1));
    EXPECT_THAT(app.tv.calls(), Contains("Mlw_reset()"));

    app.tv.resume();
    app.wait(1);
    EXPECT_EQ(app.where(), "Hints");
    // Starting a game shows that the screen follows the programme again after the checks.
    app.startGame(1);
}

TEST(Show, AGameOutlivesTheTelevisionAndTheChecksFollowItsResults) {
    ShowApp app;
    app.startGame(1);
    // The game is under way when the sound goes, and it must run to its end and show its results
    // before the checks may open.
    app.tv.setAudible(false);
    app.runTo("gameEnd", 1, -1);
    EXPECT_TRUE(app.bots.runningGame());
    EXPECT_TRUE(app.untilPage("Results", 7));
    EXPECT_TRUE(app.untilPage("Troubleshooting", 40));
    EXPECT_EQ(app.resultOf(1), GameDO::kLost);
    app.expectCleanWayHome();
}

TEST(Show, SkippingAwayFromAGameReleasesItWithoutAResult) {
    struct Skip {
        const char* segment;
        int level;
        const char* page;
    };
    // Covers skips forwards and backwards, to the same level and to others. Landing in "gameStart"
    // or "gameEnd" of level 2 shows no game or results, since that level was never prepared.
    const Skip skips[] = {
        {"herculean", 1, "YouVsVorlax"}, {"flying", 2, "Hints"},
        {"arrived", 3, "LevelName"},     {"gameStart", 2, "JoinedDuringGame"},
        {"gameEnd", 2, "Hints"},         {"introStart", 1, "Hints"},
        {"docking", 1, "Hints"},         {"arrived", 1, "LevelName"},
    };
    ShowApp app;
    for (const Skip& skip : skips) {
        SCOPED_TRACE(concat(skip.segment, " ", skip.level));
        // Every round begins with a running game of level 1, so each skip is tried from the same
        // place.
        app.startGame(1);
        app.jumpTo(skip.segment, skip.level);
        EXPECT_EQ(app.where(), skip.page);
        EXPECT_EQ(app.gamesOnScreen(), 0);
        // Neither count can be negative, so a sum of zero means that no win and no loss was
        // recorded.
        EXPECT_EQ(SyncGameManager::noTics() + SyncGameManager::noLosses(), 0);
        EXPECT_TRUE(OrbekManager::orbek() && app.hasIcons() && isShowing(*app.show().bottomBar()));
    }
    app.expectCleanWayHome();
}

TEST(Show, SkippingOnDuringTheOverlayKeepsTheResultOnItsOwnLevel) {
    ShowApp app;
    app.startGame(1);
    app.jumpTo("gameEnd", 1);
    app.jumpTo("arrived", 3);
    // Long enough for the overlay's own closing time to pass, which must not drag the player from
    // level 3 to the results of level 1.
    app.wait(5);
    EXPECT_EQ(app.where(), "LevelName");
    EXPECT_EQ(app.resultOf(1), GameDO::kLost);
    EXPECT_EQ(app.resultOf(3), GameDO::kNotPlayed);
    app.expectCleanWayHome();
}

TEST(Show, AGameSkippedBeforeItBeganIsNotLost) {
    ShowApp app;
    // The level is prepared but its game has not begun, so skipping to the end must drop it
    // without a result.
    app.prepare(1);
    app.jumpTo("gameEnd", 1);
    EXPECT_EQ(app.gamesOnScreen(), 0);
    EXPECT_EQ(app.resultOf(1), GameDO::kNotPlayed);
    EXPECT_FALSE(GameManager::lastPlayed());

    // Nor does a decision to play carry over to a level reached before its page has opened.
    app.tv.seek(ScriptedDetector::beginOf(app.content, "instructions", 1));
    app.wait(0.3);
    app.jumpTo("flying", 2);
    // Level 2 has to open on its hints, without a game taken over from level 1.
    EXPECT_EQ(app.where(), "Hints");
    app.expectCleanWayHome();
}

TEST(Show, RepeatedSegmentsNeverMakeASecondGame) {
    ShowApp app;
    app.prepare(1);
    // Kept to compare addresses later: the same object must still be there, and not an equal game
    // built anew.
    const DisplayObject* built = app.show().getChildAt(0);
    app.jumpTo("instructions", 1);
    app.jumpTo("arrived", 1);
    EXPECT_EQ(app.where(), "LevelName");
    app.jumpTo("gameStart", 1);
    EXPECT_EQ(app.where(), "Playing");

    int entries = 0;
    Object watcher;
    // The running game has already been entered, so the count stays at 0 through the pause, the
    // resume and the repeated first sync. Only the game played afresh at the end raises it to 1.
    AbstractGame::observers().addEventListener(AbstractGame::ENTERED, &watcher, [&] { ++entries; });
    app.tv.pause();
    app.wait(12);
    app.tv.resume();
    app.tv.send("syncFirst");
    app.wait(2);
    EXPECT_EQ(app.where(), "Playing");
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(app.gamesOnScreen(), 1);
    // The page at the bottom is still the object that `prepare` built.
    EXPECT_EQ(app.show().getChildAt(0), built);

    // Going back before the start is another matter: that game goes, and the level is played afresh.
    app.jumpTo("instructions", 1);
    EXPECT_FALSE(app.bots.runningGame());
    app.startGame(1);
    EXPECT_EQ(entries, 1);
}

TEST(Show, APagesOwnTimerDoesNotOvertakeTheShow) {
    // Each timer falls due while its page is sliding out.
    ShowApp app;
    // "Listening" gives way to the checks between 17.3 and 17.7 seconds, so a programme that
    // begins at 16.7 is found just before that. The later wait of 11.7 does the same for the timer
    // of "FoundVorlax".
    app.wait(16.7);
    app.tv.play(app.content);
    ASSERT_TRUE(app.untilPage("FoundVorlax", 1));
    app.wait(11.7);
    app.jumpTo("instructions", 1);
    EXPECT_EQ(app.where(), "Instructions");
}

// Jumps about at random and checks after each jump what has to hold on every page, even in the
// middle of a slide.
TEST(Show, SurvivesAViewerWhoSitsOnTheRemoteControl) {
    const char* const segments[] = {"flying",    "docking", "arrived",  "instructions",
                                    "gameStart", "gameEnd", "herculean"};
    // The stays range from a moment within a slide to several seconds, so a jump can come before,
    // during or after the previous change of page.
    const double stays[] = {0.05, 0.3, 0.52, 0.6, 1.2, 4.6};
    // The seed is fixed and the raw output is reduced by remainder, so each run makes the same
    // jumps and a failure can be repeated. The standard defines the engine's numbers, but not
    // those of its distributions.
    std::mt19937 pick(1);
    ShowApp app;
    for (int skip = 0; skip < 20; ++skip) {
        // Jumps 0 and 10 start from a prepared level 1 at its game, because random skips alone
        // would rarely meet the conditions for a game.
        if (skip % 10 == 0) {
            app.prepare(1);
            app.tv.seek(ScriptedDetector::beginOf(app.content, "gameStart", 1));
            app.wait(stays[pick() % std::size(stays)]);
        }
        const char* segment = segments[pick() % std::size(segments)];
        // About one jump in four goes to level 2 and the others to level 1.
        app.tv.seek(ScriptedDetector::beginOf(app.content, segment, pick() % 4 == 0 ? 2 : 1));
        app.wait(stays[pick() % std::size(stays)]);

        ASSERT_LE(app.gamesOnScreen(), 1) << skip;
        ASSERT_EQ(app.hasIcons(), app.where() != "Playing") << skip;
        ASSERT_EQ(OrbekManager::orbek() == nullptr, app.bots.runningGame() != nullptr) << skip;
        // This holds in one direction only: a running game means "Playing", but that page may also
        // show the overlay once the game is over.
        ASSERT_TRUE(!app.bots.runningGame() || app.where() == "Playing") << skip;
    }
    app.jumpTo("flying", 3);
    app.expectCleanWayHome();
}

TEST(Show, AnotherEpisodeReturnsToTheMenuEvenDuringAGame) {
    ShowApp app;
    app.startGame(1);
    // Joins the new episode at the end of its first level, where the screen still holds a running
    // game from the old one.
    app.tv.play(18, ScriptedDetector::beginOf(18, "gameEnd", 1));
    EXPECT_TRUE(app.untilPage("MainMenu", 2));
    app.expectCleanWayHome();
}

TEST(Show, IgnoresSegmentsBeforeTheFirstSyncAndLeavesOnAnUnknownEpisode) {
    ShowApp app;
    // A timeline and an event arrive with no sync before them, so the screen has nothing to place
    // them against and keeps listening.
    app.tv.send("xmlLoaded", "<xml><p arrived='1' begin='00:00:01:000' end='00:00:02:000'/></xml>");
    app.tv.send("eventStart", "0#-#p#-##-#1");
    app.wait(1);
    EXPECT_EQ(app.where(), "Listening");

    // Copies a valid timeline under the number 99, so that the episode is turned away for its
    // number and not for want of a file.
    writeFile(storagePath("watermarkFiles/99.xml"), readFile(storagePath("watermarkFiles/17.xml")));
    app.tv.play(99, 300);
    EXPECT_TRUE(app.untilPage("MainMenu", 2));
    app.expectCleanWayHome();
}

TEST(Show, IsRefusedOnAnOldIPhoneAndWhileNotOnTV) {
    constexpr const char* kTooOld = "Play with TV requires iOS version 6 or above.";
    constexpr const char* kNotOnTV = "Vorlax is not on TV right now.";
    // The system's age is judged before the broadcast: in the second row both reasons apply and
    // the version message is the one shown. The fourth row shows that a newer iPhone is let in.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"iPhone OS 5.1.1 iPhone4,1", 0, kTooOld},
        {"iPhone OS 5.1.1 iPhone4,1", 1, kTooOld},
        {"Linux", 1, kNotOnTV},
        {"iPhone OS 10.3 iPhone9,1", 0, "Play Live or Watch Again"},
    };
    for (const auto& [system, notOnTV, text] : cases) {
        SCOPED_TRACE(concat(system, ", ", notOnTV));
        const std::string switches = concat("<xml><notOnTV kill='", notOnTV, "'/></xml>");
        // Any request gets the same switches, whatever its path.
        LoopbackServer server(
            [&](const LoopbackServer::Request&) { return LoopbackServer::Reply{switches}; });
        // The address has to be set before the app is built. The server and the variable are
        // declared first and therefore also outlive the app.
        const ScopedEnv url("VORLAX_SWITCH_URL", server.url("/"));
        ShowApp app({.width = 480, .height = 320, .dpi = 163, .system = system});
        app.wait(10);
        EXPECT_TRUE(app.hasText(text));
        // Compares addresses, not characters. That works because the table's entries hold these
        // same two constants.
        const bool isRefused = text == kTooOld || text == kNotOnTV;
        EXPECT_EQ(app.hasText("Listening..."), !isRefused);
        EXPECT_EQ(app.tv.isListening(), !isRefused);
        app.expectCleanWayHome();
    }
}

}  // namespace
}  // namespace vorlax
