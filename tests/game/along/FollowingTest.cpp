/*
 * Checks how the screen follows the programme from segment to segment: when pages change, when a
 * level's game is built, begun, won, lost or dropped, and what is ignored. The tests place the
 * scripted television at a segment, let virtual time pass, and look at the page, the game loader
 * and the level's stored result. Waits just short of a deadline and just past it pin down the
 * timing.
 */
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "pellor/orbek/core/AbstractGame.h"
#include "tests/game/along/AlongApp.h"

namespace vorlax {
namespace {

int resultOf(int level) {
    return SyncGameManager::getGameDOByNo(level)->syncPlayed;
}

// With no game running or built, the orbek has to be back as well. It is absent while a game runs.
void expectGameGone(AlongApp& app) {
    EXPECT_FALSE(app.bots.runningGame());
    EXPECT_EQ(app.gamesOnScreen(), 0);
    EXPECT_TRUE(OrbekManager::orbek());
}

TEST(AlongFollowing, ASegmentThatComesDuringASlideWaitsInStepsOfASecond) {
    AlongApp app;
    app.skipTo("flying", 1);
    app.wait(0.5);
    app.skipTo("arrived", 2);
    // The current game changes as soon as the segment is heard, while the page still lags behind.
    EXPECT_EQ(SyncGameManager::currentGame, SyncGameManager::getGameDOByNo(2));
    EXPECT_EQ(app.where(), "Listening");
    // By now the first slide is over and "Arrived" is still waiting, which shows that it does not
    // follow the moment the slide ends. It has come 1.2 seconds later.
    app.wait(1.9);
    EXPECT_EQ(app.where(), "Flying");
    EXPECT_FALSE(app.along().pageManager->isTransitioning);
    app.wait(1.2);
    EXPECT_EQ(app.where(), "Arrived");
}

TEST(AlongFollowing, TheGameBeginsASecondAfterTheShowsAndIsLostAtTheShowsGameEnd) {
    AlongApp app;
    app.prepare(1);
    app.skipTo("gameStart", 1);
    // 0.95 seconds is just short of the one-second delay, and the next 0.1 takes the clock to
    // 1.05, just past it.
    app.wait(0.95);
    EXPECT_FALSE(app.bots.runningGame());
    EXPECT_TRUE(OrbekManager::orbek());
    app.wait(0.1);
    EXPECT_TRUE(app.bots.runningGame());
    EXPECT_FALSE(OrbekManager::orbek());
    EXPECT_FALSE(isShowing(*app.along().pageManager->page()));

    app.settleAt("gameEnd", 1);
    expectGameGone(app);
    EXPECT_EQ(resultOf(1), GameDO::kLost);
    EXPECT_EQ(app.where(), "Hints");
    app.expectCleanWayHome();
}

TEST(AlongFollowing, AWonGameEndsAtOnceAndTheClosingSegmentsChangeNothing) {
    AlongApp app;
    app.startGame(1);
    app.bots.setEnabled(true);
    // The bot has to win within 58 seconds. Nothing moves the television on in the meantime, so
    // the game's end comes from play and not from a segment.
    ASSERT_TRUE(app.until([&] { return !app.bots.runningGame(); }, 58));
    app.settle();
    expectGameGone(app);
    EXPECT_EQ(app.where(), "Hints");

    // A late `gameEnd` would mark a running game as lost. Here the result must stay won, no slide
    // may start, and the next level must still be playable.
    for (const char* segment : {"gameEnd", "herculean"}) {
        app.skipTo(segment, 1);
        EXPECT_FALSE(app.along().pageManager->isTransitioning);
    }
    EXPECT_EQ(resultOf(1), GameDO::kWon);
    app.startGame(2);
}

TEST(AlongFollowing, TheFinalIsBuiltLikeAnyLevelAndEndsByItself) {
    AlongApp app;
    app.prepare(7);
    EXPECT_TRUE(app.hasText("Instructions for Level 7"));
    app.startGame(7);
    // No bot is switched on and no segment follows, so the final has to reach its end alone within
    // 260 seconds.
    ASSERT_TRUE(app.until([&] { return app.where() == "Hints"; }, 260));
    expectGameGone(app);
    // A played episode's card in the menu would upset the counts.
    EXPECT_EQ(std::exchange(SyncGameManager::episode->ticks, EpisodeDO::kNeverBanked), 0);
    app.expectCleanWayHome();
}

// Covers two ways to lack the game: no instructions segment at all, and instructions for level 1
// followed by the start of level 2. The extra second outlasts the delay before a game begins.
TEST(AlongFollowing, NothingBeginsWithoutThatLevelsGameBuilt) {
    AlongApp app;
    app.settleAt("arrived", 1);
    app.settleAt("gameStart", 1);
    app.wait(1);
    expectGameGone(app);
    EXPECT_FALSE(isShowing(*app.along().pageManager->page()));

    app.prepare(1);
    app.settleAt("gameStart", 2);
    app.wait(1);
    expectGameGone(app);
}

TEST(AlongFollowing, ASkipOrRewindOutOfAGameDropsItWithoutAResult) {
    AlongApp app;
    // Goes forward to another level, back within the same level, past the game, to the end of a
    // different level's game, and back to the instructions. All five share one app, so each round
    // also shows that level 1 can be started again after being dropped.
    for (const auto& [segment, level] :
         {std::pair("flying", 2), {"arrived", 1}, {"herculean", 1}, {"gameEnd", 2}, {"instructions", 1}}) {
        SCOPED_TRACE(segment);
        app.startGame(1);
        app.skipTo(segment, level);
        expectGameGone(app);
        EXPECT_EQ(resultOf(1), GameDO::kNotPlayed);
        EXPECT_EQ(resultOf(2), GameDO::kNotPlayed);
        app.settle();
    }
}

// `repeat` sends the segment's event a second time and compares the loader's child by identity.
// Holding a reference to the game keeps it alive, so a rebuilt game could not turn up at the same
// address and pass for the old one.
TEST(AlongFollowing, ARepeatedSegmentNeitherBuildsNorBeginsTheGameAgain) {
    AlongApp app;
    const auto repeat = [&](const char* index) {
        const Ref<DisplayObject> game = app.along().gameLoader->children().front();
        app.tv.send("eventStart", concat(index, "#-#p#-##-#1"));
        app.wait(5);
        EXPECT_THAT(app.along().gameLoader->children(), testing::ElementsAre(game));
    };
    app.prepare(1);
    const Ref<PlayAlong_BasePage> first = app.along().pageManager->page();
    repeat("4");
    // The page is replaced by the repeat even though the game is kept.
    EXPECT_TRUE(first->isDisposed());

    int beginnings = 0;
    Object listener;
    // Counting starts before the segment is first sent, so the total of 1 covers the real
    // beginning and the repeat.
    AbstractGame::observers().addEventListener(AbstractGame::ENTERED, &listener, [&] { ++beginnings; });
    app.settleAt("gameStart", 1);
    repeat("5");
    EXPECT_EQ(beginnings, 1);
}

TEST(AlongFollowing, ASegmentBeforeTheFirstSyncOrOfAnUnknownLevelIsIgnored) {
    AlongApp app;
    const auto send = [&](int level) {
        app.tv.send("xmlLoaded",
                    concat("<xml><p arrived='", level, "' begin='00:00:01:000' end='00:00:02:000'/></xml>"));
        app.tv.send("eventStart", "0#-#p#-##-#1");
        EXPECT_FALSE(app.along().pageManager->isTransitioning);
    };
    // The first call comes before the television has played anything. The second comes after a
    // sync at level 1 but names level 8, and level 1 must remain the current game.
    send(1);
    app.settleAt("flying", 1);
    send(8);
    EXPECT_EQ(SyncGameManager::currentGame, SyncGameManager::getGameDOByNo(1));
}

TEST(AlongFollowing, AnotherEpisodeReturnsToTheMenu) {
    AlongApp app;
    app.startGame(1);
    // The television switches to other content, and the screen must leave by itself within two
    // seconds, without a tap on Home.
    app.tv.play(app.kContent + 1, 10);
    ASSERT_TRUE(app.until("MainMenu", 2));
    app.expectCleanWayHome();
}

TEST(AlongFollowing, HomeLeavesNothingBehindAtAnyMoment) {
    const std::pair<const char*, void (*)(AlongApp&)> moments[] = {
        {"greeting", [](AlongApp& app) { app.settleAt("introStart", 1); }},
        {"warp, with a segment waiting",
         [](AlongApp& app) {
             app.settleAt("flying", 1);
             app.skipTo("docking", 1);
             app.skipTo("arrived", 1);
         }},
        {"game loading",
         [](AlongApp& app) {
             app.skipTo("instructions", 1);
             app.wait(1.5);
         }},
        {"game about to begin",
         [](AlongApp& app) {
             app.prepare(1);
             app.skipTo("gameStart", 1);
         }},
        {"game running", [](AlongApp& app) { app.startGame(1); }},
    };
    // One app serves every moment, and its menu counts date from before the first visit, so
    // anything left behind by one moment also fails the later ones.
    AlongApp app;
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        reach(app);
        app.expectCleanWayHome();
        // The television must be silent before the screen opens again, or the next visit would
        // begin in the middle of a programme.
        app.tv.pause();
        app.enter();
    }
}

}  // namespace
}  // namespace vorlax
