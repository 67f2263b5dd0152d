/*
 * Checks what the play-along pages show and when they give way to each other. The tests move the
 * scripted television to a segment, wait for the slide to finish, and compare the texts, hint
 * cards and status bar with what that segment calls for. Two of them follow timed behaviour: the
 * greeting that turns into hints, and the warp that runs across several pages.
 */
#include "components/HintHolder.h"
#include "dataObjects/GameDO.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "platform/scene/MovieClip.h"
#include "tests/game/along/AlongApp.h"

namespace vorlax {
namespace {

using testing::ElementsAre;

TEST(AlongPages, ListeningListsFourStepsAndNeverMovesOn) {
    // On the second system the television is not listened to, yet the page and the status bar must
    // read the same.
    for (const std::string& system : {TestOptions().system, std::string("Windows 10")}) {
        AlongApp app({.width = 480, .height = 320, .dpi = 163, .system = system});
        EXPECT_EQ(app.tv.isListening(), system != "Windows 10");
        app.wait(20);
        EXPECT_THAT(textsOf(*app.along().pageManager),
                    ElementsAre("Play Live or Watch Again", "1", "Tune into Vorlax", "2",
                                "Turn up the volume", "3", "Open the App", "4", "Play-along"));
        EXPECT_THAT(textsOf(*app.along().bottomBar), ElementsAre("Listening..."));
    }
}

TEST(AlongPages, EachSegmentHasItsPageAndStatus) {
    // A null title stands for a page without any text, which the loop checks as such.
    const struct {
        const char *segment, *page, *title, *status;
        std::size_t cards;
    } cases[] = {
        {"flying", "Flying", "Handy hints", "Flying: Level 2", 2},
        {"docking", "Docking", nullptr, "Docking: Level 2", 0},
        {"arrived", "Arrived", "Handy hints", "Arrived: Level 2", 2},
        {"instructions", "Instructions", "Instructions for Level 2", "Level 2", 0},
    };
    AlongApp app;
    for (const auto& [segment, page, title, status, cards] : cases) {
        SCOPED_TRACE(segment);
        app.settleAt(segment, 2);
        EXPECT_EQ(app.where(), page);
        EXPECT_EQ(app.along().bottomBar->infoText->text, status);
        PlayAlong_BasePage& shown = *app.along().pageManager->page();
        EXPECT_EQ(shown.y, 0);
        EXPECT_EQ(textsOf(shown).empty(), !title);
        EXPECT_TRUE(!title || app.hasText(title));
        EXPECT_EQ(app.findAll<HintHolder>().size(), cards);
    }
    // These checks rely on the instructions being the last case, since that page is still on
    // screen after the loop.
    EXPECT_THAT(textsOf(*app.along().pageManager),
                testing::Contains(SyncGameManager::currentGame->instructions()));
    EXPECT_EQ(findAllBelow<MovieClip>(*app.along().pageManager).size(), 1u);
    EXPECT_THAT(app.loadedSheets(), testing::Not(testing::Contains("instructions")));

    for (const auto& [left, text] : {std::pair(35, "35"), {9, "9"}}) {
        // Stops 0.3 seconds after the given whole second before the game starts. With 34.7 seconds
        // left the spinner must read 35, and with 8.7 left it must read 9, so the count is rounded
        // up.
        app.wait(ScriptedDetector::beginOf(app.kContent, "gameStart", 2) - left + 0.3 - app.tv.time());
        EXPECT_THAT(textsOf(*app.along().bottomBar->spinner), ElementsAre(text));
    }
}

TEST(AlongPages, TheGreetingGivesWayToTwoHintsAfterSevenSecondsUnlessItHasGone) {
    AlongApp app;
    app.skipTo("introStart", 1);
    ASSERT_TRUE(app.until([&] { return app.where() == "Intro"; }, 1.1));
    // The greeting must still stand at 6.9 seconds. After 2.3 more, 9.2 in all, the seven seconds
    // and the slide that follows them are over.
    app.wait(6.9);
    EXPECT_TRUE(app.hasText("Listen up, I'm Vorlax, the bad guy!"));
    EXPECT_TRUE(app.hasText("Waiting to join"));
    EXPECT_FALSE(app.along().pageManager->isTransitioning);
    app.wait(2.3);
    EXPECT_EQ(app.where(), "Hints");
    EXPECT_TRUE(app.hasText("Get ready..."));
    const std::vector<HintHolder*> cards = app.findAll<HintHolder>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(textsOf(*cards[0]), textsOf(*cards[1]));
    // The first card must end where the second begins or before, so the two do not overlap.
    EXPECT_LE(cards[0]->bounds().right(), cards[1]->bounds().left());

    // The greeting is left before its seven seconds are up. Ten seconds later its timer would have
    // run out, and the page must still be the one that replaced it.
    app.settleAt("flying", 1);
    app.settleAt("introStart", 1);
    app.settleAt("arrived", 1);
    app.wait(10);
    EXPECT_EQ(app.where(), "Arrived");
}

TEST(AlongPages, TheWarpLastsFromTheFlyingPagesArrivalUntilTheBoxHasDocked) {
    AlongApp app;
    app.skipTo("flying", 1);
    // Just before the slide ends there must be no stars yet. The warp begins only once the page
    // has arrived.
    app.wait(1.9);
    EXPECT_FALSE(app.isWarping());
    app.settle();
    EXPECT_TRUE(app.isWarping());

    app.settleAt("docking", 1);
    EXPECT_FALSE(OrbekManager::autoSpin);
    // The docking outlasts its page.
    app.settleAt("arrived", 1);
    // The page has already changed, but the stars go on until the box has docked, within the next
    // half second.
    EXPECT_TRUE(app.isWarping());
    app.wait(0.5);
    EXPECT_FALSE(app.isWarping());
}

}  // namespace
}  // namespace vorlax
