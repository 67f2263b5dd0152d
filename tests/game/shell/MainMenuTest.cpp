/*
 * Drives the main menu and the help screen the way a player would, by named buttons, visible texts
 * and waiting. Most tests skip the greeting through a global flag, then check the sounds playing,
 * the texts showing and which screen is current. Others look at state that outlives a screen, such
 * as the stored mute setting, or at leftovers, by comparing live object counts. A local server
 * stands in for the remote switch that can close the app.
 */
#include <gmock/gmock.h>

#include "G.h"
#include "components/DragBarGpu.h"
#include "components/VorlaxiPopup.h"
#include "gpuStates/MainMenu.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "platform/core/LiveCounts.h"
#include "platform/sound/SoundManager.h"
#include "platform/widgets/Button.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestApp.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

const TestOptions kSmall{.width = 480, .height = 320, .dpi = 163};

auto includesSound(const char* file) {
    return Contains(HasSubstr(file));
}

/// Skips the greeting, and runs until the menu has slid in and the backdrop has settled.
void reachMenu(TestApp& app) {
    G::seenMenu = true;
    app.finishLoading();
    app.wait(3.1);
}

TEST(Menu, GreetsAloudOnceAndOnlyThenOffersItsButtons) {
    TestApp app(kSmall);
    ASSERT_TRUE(app.until("VorlaxiPopup", 2));
    app.wait(1.1);
    EXPECT_THAT(SoundManager::playingSounds(), includesSound("vorlaxis/intro/"));
    // Tapped while the greeting is still running. It must not open the help screen, since the
    // menu's own three texts are expected further down.
    app.tapNamed("HELP_BTN");
    // The two waits bracket the moment: no menu text for 4.7 s, then one within the next 0.5 s.
    EXPECT_FALSE(app.untilText("Play with Show", 4.7));
    EXPECT_TRUE(app.untilText("Play with Show", 0.5));
    app.wait(0.5);
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Play with Show", "Levels of Vorlax", "Achievements"));

    // Fills the list of games so that the way home has something to clear.
    ASSERT_TRUE(SyncGameManager::init(17));
    ButtonBar::homeClicked();
    EXPECT_THAT(SyncGameManager::games(), IsEmpty());
    // The second visit has no greeting, so the text is there within 0.7 s.
    EXPECT_TRUE(app.untilText("Play with Show", 0.7));
    EXPECT_FALSE(app.find<VorlaxiPopup>());
}

TEST(Menu, TheSoundIconShowsTheStoredSetting) {
    TestApp app(kSmall);
    const auto isCrossedOut = [&] { return dynamic_cast<Button&>(*app.findNamed("SOUND_BTN")).isSelected(); };
    // The first round starts unmuted and ends muted. After the restart the second round must find
    // that setting stored, and it switches the sound on again.
    for (const bool wasMuted : {false, true}) {
        reachMenu(app);
        EXPECT_EQ(isCrossedOut(), wasMuted);
        app.tapNamed("SOUND_BTN");
        EXPECT_EQ(isCrossedOut(), !wasMuted);
        EXPECT_EQ(SoundManager::isMuted(), !wasMuted);
        app.restart();
    }
}

TEST(Menu, TheFirstWayOutWinsAndTakesFiveSeconds) {
    TestApp app(kSmall);
    reachMenu(app);
    // Holding a reference keeps the menu object alive, so it can still be asked whether it was
    // purged after the app has left it.
    const Ref<MainMenu> menu = app.find<MainMenu>();
    // Three ways out are tapped in a row and the first one counts. The second would have set the
    // carousel flag, which is therefore expected to stay false.
    app.tapText("Play with Show");
    app.tapText("Levels of Vorlax");
    app.tapNamed("HELP_BTN");
    EXPECT_FALSE(G::carouselFromMain);
    EXPECT_THAT(SoundManager::playingSounds(), AllOf(includesSound("play_with_show"), includesSound("warp")));

    // At 4.8 s the menu is still held although its texts and music are gone; 0.2 s later, at five
    // seconds, it is purged.
    app.wait(4.8);
    EXPECT_FALSE(menu->isPurged());
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_THAT(SoundManager::playingSounds(), Not(includesSound("MainMusic")));
    EXPECT_TRUE(OrbekManager::walkway());
    app.wait(0.2);
    EXPECT_TRUE(menu->isPurged());

    ButtonBar::homeClicked();
    EXPECT_THAT(SoundManager::playingSounds(), includesSound("MainMusic"));
    app.wait(1.1);
    // Taken alone this time, the same button does set the flag, which shows that the earlier tap
    // on it was ignored.
    app.tapText("Levels of Vorlax");
    EXPECT_TRUE(G::carouselFromMain);
}

TEST(Menu, OpensTheAchievementsAfterAnEpisode) {
    TestApp app(kSmall);
    G::autoPopAchievements = true;
    reachMenu(app);
    EXPECT_EQ(app.find<DragBarGpu>()->container().y, 0);
    // The request is used up once the menu has opened the bar, so the next visit does not open it
    // again.
    EXPECT_FALSE(G::autoPopAchievements);
}

TEST(Menu, TheKillSwitchOrAnOldDeviceLeavesOnlyANotice) {
    struct Case {
        bool killed;
        const char* system;
        const char* notice;
    };
    // The first device is switched off and gets the switch's notice. The other two are let through
    // by the server and refused for their system name, one of which holds the model after other
    // words.
    const Case cases[] = {
        {true, "iPod4,1", "not available"},
        {false, "iPhone OS 6 iPod4,1", "not supported"},
        {false, "iPhone2,1", "not supported"},
    };
    for (const Case& closed : cases) {
        SCOPED_TRACE(closed.system);
        LoopbackServer server([&](const auto&) {
            // Converting the flag to int makes the attribute read 1 or 0.
            return LoopbackServer::Reply{concat("<xml><killswitch kill='", int{closed.killed}, "'/></xml>")};
        });
        const ScopedEnv url("VORLAX_SWITCH_URL", server.url());
        TestApp app({.width = 480, .height = 320, .dpi = 163, .system = closed.system});
        app.wait(10);
        EXPECT_EQ(!OrbekManager::orbek(), closed.killed);
        EXPECT_EQ(!app.findNamed("HELP_BTN"), closed.killed);
        // Where the button does exist, tapping it must not replace the notice with the help
        // screen.
        if (!closed.killed) app.tapNamed("HELP_BTN");
        EXPECT_THAT(app.texts(), ElementsAre(HasSubstr(closed.notice)));
        EXPECT_FALSE(G::seenMenu);
    }
}

TEST(AboutScreen, MayBeClosedAtAnyMomentAndLeavesNothingBehind) {
    TestApp app(kSmall);
    reachMenu(app);
    const LiveCounts before = liveCounts;
    // Opens and leaves the screen at once, before a single frame has run; the counts compared in
    // the loop cover this visit too.
    ButtonBar::helpClicked();
    ButtonBar::homeClicked();
    // The screen is closed after about 0, 1.5 and 3 s, and the wait of 2.5 s lets it finish
    // leaving before objects are counted.
    for (const double seconds : {0.0, 1.5, 3.0}) {
        app.wait(0.1);
        app.tapNamed("HELP_BTN");
        EXPECT_TRUE(app.hasText("Welcome to the Vorlax App")) << "The sheet stays loaded";
        EXPECT_FALSE(app.findNamed("SOUND_BTN"));
        app.wait(seconds);
        app.tapNamed("CLOSE_BTN");
        app.wait(2.5);
        EXPECT_EQ(liveCounts, before) << seconds;
        EXPECT_TRUE(OrbekManager::autoSpin) << seconds;
    }
}

TEST(Screens, KeepTheirTextsApartAndInsideTheMarginsAtEverySize) {
    const TestOptions sizes[] = {
        kSmall, {1024, 768, 163}, {1024, 768, 264}, {1136, 640, 326}, {1920, 1080, 445}};
    for (const TestOptions& size : sizes) {
        SCOPED_TRACE(concat(size.width, " at ", size.dpi));
        TestApp app(size);
        const auto expectTidy = [&](std::size_t count) {
            // Collected from the current state, so the same check serves the menu with three texts
            // and the help screen with five.
            const std::vector<DrawnText> texts = showingTexts(*StateManagerGpu::currentState());
            EXPECT_THAT(texts, SizeIs(count));
            for (const DrawnText& one : texts) {
                EXPECT_GE(one.bounds.left(), G::hMargin) << one.text;
                EXPECT_LE(one.bounds.right(), size.width - G::hMargin) << one.text;
                for (const DrawnText& other : texts)
                    EXPECT_EQ(one.bounds.intersects(other.bounds), &one == &other) << one.text;
            }
        };
        reachMenu(app);
        expectTidy(3);
        app.tapNamed("HELP_BTN");
        app.wait(0.1);
        expectTidy(5);
    }
}

}  // namespace
}  // namespace vorlax
