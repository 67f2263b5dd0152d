/*
 * Follows the app from its first frame to the main menu and out again. The tests cover the scale
 * derived from the screen, the logo and music shown while loading, muting when the focus goes, the
 * keys that close the app, the order in which screens are registered and what is alive after
 * closing. The last test turns to the test app itself and checks which texts its search counts as
 * visible.
 */
#include <gmock/gmock.h>

#include "G.h"
#include "managers/GpuLayerManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Log.h"
#include "platform/scene/TextField.h"
#include "platform/sound/SoundManager.h"
#include "stavel/core/StateGpu.h"
#include "tests/support/TestApp.h"

namespace vorlax {
namespace {

using namespace testing;

TEST(StartUp, ScalesWithTheScreen) {
    struct Case {
        int width, height;
        double dpi, scale;
        const char* suffix;
        double margin;
    };
    // The scale often equals height / 320, as in 1080 / 320 = 3.375 and 960 / 320 = 3. Height
    // alone does not settle it: 768 / 320 would be 2.4, but 1024 by 768 at 163 dpi stays at 1.
    const Case cases[] = {
        {480, 320, 163, 1, "_S", 16}, {1024, 768, 163, 1, "_S", 16},         {960, 640, 326, 2, "_M", 32},
        {480, 320, 160, 1, "_S", 16}, {1920, 1080, 445, 3.375, "_L", 43.68}, {1440, 960, 326, 3, "_L", 32},
    };
    for (const Case& screen : cases) {
        TestApp app({.width = screen.width, .height = screen.height, .dpi = screen.dpi});
        app.frames();
        EXPECT_EQ(G::scaleFactor, screen.scale);
        EXPECT_EQ(G::scaleFactorString, screen.suffix);
        EXPECT_NEAR(G::hMargin, screen.margin, 0.01);
        EXPECT_EQ(G::qelButtonSize, 32 * screen.scale);
    }
}

TEST(StartUp, ShowsTheLogoOnWhiteWithMusicUntilTheLayersTakeOver) {
    TestApp app({.width = 480, .height = 320, .dpi = 163});
    const Bitmap first = app.shot();
    const Rectangle logo = showingBounds(*app.findNamed("NUVOLogo"));
    // Centred across the screen: (480 - 240) / 2 = 120.
    EXPECT_EQ(logo.x, 120);
    EXPECT_EQ(logo.width, 240);
    EXPECT_NEAR(logo.centre().y, 160, 1);
    EXPECT_EQ(first.pixel(5, 5), Pixel::opaque(0xFFFFFF));
    // Some pixel in the middle row must differ from the white background, which shows that the
    // logo is drawn and not merely present in the scene.
    EXPECT_THAT(std::span(first.row(160), 480), Contains(Ne(Pixel::opaque(0xFFFFFF))));
    EXPECT_THAT(SoundManager::playingSounds(), ElementsAre("assets/sounds/music/MainMusic.mp3"));
    EXPECT_TRUE(app.host().keepsAwake());

    app.finishLoading();
    // Loading takes between 0.5 and 0.7 s on the app's clock.
    EXPECT_THAT(Clock::seconds(), AllOf(Gt(0.5), Lt(0.7)));
    EXPECT_FALSE(app.findNamed("NUVOLogo"));
    EXPECT_TRUE(Layer::multitouchEnabled);
    EXPECT_EQ(app.runtime().exitStatus(), 0);
}

TEST(StartUp, IsSilentOutOfFocusAndLeavesOnlyOnTheBackKey) {
    TestApp app;
    app.finishLoading();
    app.setFocus(false);
    EXPECT_TRUE(SoundManager::isMuted());
    app.setFocus(true);
    EXPECT_FALSE(SoundManager::isMuted());

    KeyEvent menu(Key::Menu, 0);
    app.runtime().dispatchEvent(menu);
    // The menu key is marked as handled and the app stays open; the back key is the one that
    // closes it.
    EXPECT_TRUE(menu.defaultPrevented);
    EXPECT_FALSE(app.runtime().isExiting());
    app.pressBack();
    EXPECT_TRUE(app.runtime().isExiting());
}

TEST(StartUp, StaysSilentUntilTheFocusComesBackHoweverEarlyItWent) {
    // Before the first frame, before anyone listens, and while the stored settings are yet to load.
    for (const double seconds : {0.0, 0.05, 0.3}) {
        TestApp app;
        app.wait(seconds);
        app.setFocus(false);
        app.wait(0.1);
        EXPECT_TRUE(SoundManager::isMuted()) << seconds;
        ASSERT_TRUE(app.until("MainMenu"));
        // Loading the stored settings must not undo the mute, so it is checked again once the main
        // menu has come up.
        EXPECT_TRUE(SoundManager::isMuted()) << seconds;
        app.setFocus(true);
        EXPECT_FALSE(SoundManager::isMuted()) << seconds;
    }
}

TEST(StartUp, RegistersTheEightScreensInTheirOrderAndOpensTheMainMenu) {
    // Switched on before the start, because the screens are registered, and logged, during
    // start-up. The log setting is global, so it is switched off again for the tests that follow.
    TestApp app({.beforeStart = [] { Log::setVerbose(true); }});
    app.finishLoading();
    Log::setVerbose(false);
    std::vector<std::string> added;
    for (const std::string& line : app.traces()) {
        if (line.starts_with("[ StateManagerGpu ] Adding state")) added.push_back(line);
    }
    const auto adding = [](const char* screen) {
        return concat("[ StateManagerGpu ] Adding state '", screen, "'");
    };
    // Fails on a missing or extra screen as well as on a changed order.
    EXPECT_THAT(added, ElementsAre(adding("MainMenu"), adding("PlayAlong_Main"), adding("PlaySync_Main"),
                                   adding("Arcade_WorldCarousel"), adding("Arcade_WorldState"),
                                   adding("Arcade_GameIntro"), adding("GameStarterState"), adding("About")));
    EXPECT_EQ(app.screen(), "MainMenu");
}

TEST(StartUp, ClosingAtAnyMomentLeavesNothingAlive) {
    for (const int frames : {0, 1, 20, 31, 32, 33, 34, 120}) {
        // The app is a temporary and is destroyed at the end of this statement, so the counts on
        // the next line are taken after it has closed.
        TestApp({.width = 480, .height = 320}).frames(frames);
        EXPECT_EQ(liveCounts, LiveCounts()) << frames;
    }
}

TEST(TestApp, FindsOnlyTextThatCanBeSeenAndPrefersAWholeMatch) {
    TestApp app;
    Stage& stage = app.emptyStage();
    const auto label = [](Sprite& parent, const char* text, double x) {
        auto field = parent.add<TextField>(200, 50, text, G::font1Medium, 20);
        field->x = x;
        return field;
    };
    label(stage, "Play", 0);
    label(stage, "Play with Show", 200);
    // A field 200 wide at -500 ends at -300, wholly left of the stage.
    label(stage, "Off stage", -500);
    label(stage, "Faded", 0)->alpha = 0;
    const auto window = stage.add<Sprite>();
    window->clipRect = {0, 0, 10, 10};
    // The label is wider than the 10 by 10 window that clips it, and it must not be listed.
    label(*window, "Clipped", 0);
    Bitmap picture(100, 50);
    // A bitmap can carry texts with their bounds. The image is drawn at twice its size, so the
    // bounds 10, 10, 20, 20 are found as 20, 20, 40, 40.
    picture.texts.push_back({"Painted", {10, 10, 20, 20}});
    stage.add<Image>(picture)->setScale(2);

    EXPECT_THAT(app.texts(), ElementsAre("Play", "Play with Show", "Painted"));
    EXPECT_NEAR(app.findText("Play")->centre().x, 100, 2);
    // Two labels contain these letters and neither is a whole match; the one expected is the
    // later, which starts at 200 and has its middle near 300.
    EXPECT_NEAR(app.findText("Pla")->centre().x, 300, 2);
    EXPECT_EQ(app.findText("Painted"), (Rectangle{20, 20, 40, 40}));
}

}  // namespace
}  // namespace vorlax
