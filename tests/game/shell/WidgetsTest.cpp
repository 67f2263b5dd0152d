/*
 * Drives the shared widgets through a running app with simulated fingers: the icon bar, buttons,
 * text bars, the pull-up panel and the settings panel. The fixture puts one empty screen on a 480
 * by 320 display, and tests read positions, texts and sounds back from what is showing. Several
 * tests compare `liveCounts` before and after, so that a widget which keeps objects alive is
 * noticed. Animated widgets need time to pass before their final state can be checked.
 */
#include <gmock/gmock.h>

#include "components/MainButton.h"
#include "components/TextBar.h"
#include "gpuStates/About.h"
#include "gpuStates/Settings.h"
#include "managers/AppSettingsManager.h"
#include "platform/core/LiveCounts.h"
#include "platform/sound/SoundManager.h"
#include "stavel/managers/display/SymbolAssetsManager.h"
#include "tests/support/TestApp.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

/// An empty screen at scale 1.
class OnAScreen : public Test {
protected:
    // Assigning the two lists changes nothing on the screen; `reload` is what builds the icons
    // from them.
    void setIcons(std::vector<ButtonDO> left, std::vector<ButtonDO> right) {
        bar.left = std::move(left);
        bar.right = std::move(right);
        bar.reload();
    }

    // The icon has to be showing, because the result of the search is dereferenced unchecked.
    Rectangle placeOf(std::string_view id) { return showingBounds(*app.findNamed(id)); }

    // These three members build on one another in this order: the screen is added to the app's
    // stage, and the bar belongs to the screen.
    TestApp app{{.width = 480, .height = 320, .dpi = 163}};
    Ref<VorlaxState> screen = app.emptyStage().add<VorlaxState>();
    ButtonBar& bar = screen->btnBar();
};

using IconBar = OnAScreen;

TEST_F(IconBar, LiesFlushWithTheMarginsAndFreesWhatItReplaces) {
    // Taken while the bar has no icons, as the figure to return to once they have been removed.
    const LiveCounts bare = liveCounts;
    EXPECT_EQ(bar.bounds(), (Rectangle{8, 8, 448, 48}));

    setIcons({ButtonBar::BACK_BTN, ButtonBar::PAUSE_BTN}, {ButtonBar::HELP_BTN, ButtonBar::SOUND_BTN});
    EXPECT_EQ(placeOf("BACK_BTN"), (Rectangle{8, 8, 48, 48}));
    EXPECT_EQ(placeOf("PAUSE_BTN").x, 56);
    // The right-hand icons end at the margin: 480 - 8 = 472, less two icons of 48, gives 376.
    EXPECT_EQ(placeOf("HELP_BTN").x, 376);
    EXPECT_EQ(bar.bounds().right(), 472);
    app.tapNamed("BACK_BTN");
    app.tapNamed("PAUSE_BTN");

    bar.empty();
    // `empty` clears the entries but leaves the icons standing until `reload` rebuilds the bar.
    EXPECT_TRUE(app.findNamed("BACK_BTN"));
    bar.reload();
    app.frames();
    EXPECT_EQ(liveCounts, bare);
    EXPECT_THROW(setIcons({ButtonDO("NO_BTN")}, {}), std::logic_error);
}

TEST_F(IconBar, AnEntrysOwnHandlerReplacesTheDefaultAndMayRebuildTheBar) {
    const std::string home = "assets/sounds/cv/home.mp3";
    // The handler replaces the very icon whose tap is being handled, so the button must survive
    // its own removal until the call returns. The new entry has no handler and gets the default
    // one.
    setIcons({{ButtonBar::HOME_BTN, [this] { setIcons({ButtonBar::HOME_BTN}, {}); }}}, {});
    app.tapNamed("HOME_BTN");
    // Neither the default sound nor the default move to the menu may happen beside the entry's own
    // handler.
    EXPECT_THAT(SoundManager::playingSounds(), Not(Contains(home)));
    EXPECT_FALSE(app.untilText("Play with Show", 1));

    app.tapNamed("HOME_BTN");
    EXPECT_THAT(SoundManager::playingSounds(), Contains(home));
    EXPECT_TRUE(app.untilText("Play with Show", 1));
}

TEST_F(OnAScreen, ALeavingScreenIgnoresEvenAFingerThatWasDownAlready) {
    int taps = 0;
    setIcons({{ButtonBar::BACK_BTN, [&] { ++taps; }}}, {});
    // `beginLeaving` returns true on the first call, so this adds exactly one to `taps`.
    const auto button = make<MainButton>(*screen, "Go", 100, 50, [&] { taps += screen->beginLeaving(); });
    button->setPosition(200, 200);

    const Point back = placeOf("BACK_BTN").centre();
    // A second finger is held on the back icon before the screen starts to leave and lifted
    // afterwards. Neither that release nor a fresh tap may count, so the total stays at the one
    // added by "Go".
    app.down(back, 1);
    app.tapText("Go");
    app.up(back, 1);
    app.tap(back);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(screen->beginLeaving());
}

TEST_F(OnAScreen, AMainButtonSwitchesToItsScreenAndIsShownOnce) {
    const ScreenClass about = ScreenClass::of<About>();
    // A handler and a target screen exclude each other, and giving both throws.
    EXPECT_THROW(make<MainButton>(
                     *screen, "Both", 100, 50, [] {}, about),
                 std::logic_error);

    const auto button = make<MainButton>(*screen, "Far too long for its button", 120, 50, nullptr, about);
    EXPECT_EQ(button->bounds(), (Rectangle{0, 0, 120, 50}));
    // The long label is made to fit inside the button and does not widen it.
    EXPECT_LT(app.findText("Far too")->width, 100);
    app.tap(*button);
    EXPECT_EQ(app.screen(), "About");
    screen->removeFromParent();
    // The test still holds a reference, so the object exists, but it has been disposed along with
    // its screen.
    EXPECT_TRUE(button->isDisposed());
}

TEST_F(OnAScreen, TextBarsFitTheirText) {
    const auto title = screen->add<TextBar>("Briefing");
    const Rectangle text = *app.findText("Briefing");
    // The text has a margin of 7 on each side, hence the 14 added to both width and height.
    EXPECT_NEAR(text.x, 7, 1);
    EXPECT_NEAR(title->width(), text.width + 14, 1);
    EXPECT_NEAR(title->height(), text.height + 14, 1);

    std::string words;
    for (int i = 0; i < 30; ++i) words += "Vorlax ";
    const auto wrapped = screen->add<VorlaxTextBar>(words);
    // A long text stops at the screen width less 8 on each side, 480 - 16 = 464, and wraps into
    // more height.
    EXPECT_EQ(wrapped->width(), 464);
    EXPECT_GT(wrapped->height(), title->height());
}

class Panel : public DragBarGpu {
public:
    Panel(ButtonBar& bar, const std::string& title)
        : DragBarGpu(SymbolAssetsManager::getMC("ui", "DragBar"), bar, title) {}

    // The first child is the shade over the screen behind, and its alpha is the darkness.
    double darkness() const { return getChildAt(0)->alpha; }

    int pagesCreated = 0;

private:
    // Counts the calls in place of building a page, so a test can see that it is asked for once.
    void createPage() override { ++pagesCreated; }
};

class PullUpPanel : public OnAScreen {
protected:
    // The container's y when closed, which leaves 320 - 280 = 40 of it in view; `onBar` aims at
    // the middle of that strip.
    static constexpr double kClosedY = 280;

    Point onBar() const { return {200, panel->container().y + 20}; }

    Ref<Panel> panel = screen->add<Panel>(bar, "Title");
};

TEST_F(PullUpPanel, TheReleaseDecidesAndThePageIsCreatedOnce) {
    struct Case {
        const char* what;
        bool startsOpen;
        double across, releaseY, lastStep;
        bool endsOpen;
    };
    // A fast last step decides by its direction, a slow one by height: 150 opens and 170 closes. A
    // finger that strays only 2 sideways makes a tap, which toggles the panel whatever the last
    // step was. In "flicked up, low" the finger goes from 230 to 200, a step of -30, and the panel
    // opens although 200 is low.
    const Case cases[] = {
        {"flicked up, low", false, 3, 200, -30, true},  {"flicked down, high", false, 3, 100, 30, false},
        {"let go high", false, 3, 150, 10, true},       {"let go low", true, 3, 170, -10, false},
        {"straight is a tap", false, 2, 250, 30, true}, {"straight is a tap", true, 2, 60, -30, false},
    };
    for (const Case& drag : cases) {
        panel->setOpen(drag.startsOpen);
        app.wait(0.6);
        const Point release{onBar().x + drag.across, drag.releaseY};
        app.down(onBar());
        app.move(release - Point{0, drag.lastStep});
        app.move(release);
        app.frames(5);
        // The container's top comes to the finger itself, although the bar was gripped 20 below
        // it.
        EXPECT_EQ(panel->container().y, drag.releaseY) << drag.what;
        app.up(release);
        app.wait(0.6);
        EXPECT_EQ(panel->container().y, drag.endsOpen ? 0 : kClosedY) << drag.what;
    }
    EXPECT_EQ(panel->pagesCreated, 1);
}

TEST_F(PullUpPanel, FollowsOneFingerWithinItsTravelAndDarkensTheScreen) {
    app.down(onBar());
    // The shade goes from 0.8 at the top through 0.4 at 112 to nothing by 230. The fingers at -50
    // and 319 lie beyond the travel, so the panel stops at 0 and 280.
    const std::pair<double, double> darknessAt[] = {{-50, 0.8}, {112, 0.4}, {230, 0}, {319, 0}};
    for (const auto& [fingerY, darkness] : darknessAt) {
        app.move({200, fingerY});
        // A tap by a second finger must neither end the drag nor toggle the panel.
        app.tap(onBar(), 1);
        EXPECT_EQ(panel->container().y, std::clamp(fingerY, 0.0, kClosedY));
        EXPECT_NEAR(panel->darkness(), darkness, 1e-9) << fingerY;
    }
    EXPECT_FALSE(panel->open());
}

TEST_F(PullUpPanel, OnItsWayOutItTakesNoTouchesEvenIfItWasStillComingIn) {
    panel->dispose();
    panel = screen->add<Panel>(bar, "");
    panel->hide();
    // The entrance takes 0.2 seconds and is cut off at 0.15 by the exit, so the tap lands on a
    // panel that has had both animations started.
    panel->animIn(0.2);
    app.wait(0.15);
    panel->animOut(2);
    app.wait(0.1);
    app.tap(onBar());
    app.wait(2);
    EXPECT_FALSE(panel->open());
    EXPECT_FALSE(isShowing(panel->container()));
}

using SettingsPanel = OnAScreen;

TEST_F(SettingsPanel, OpensOnceStoresEachToggleAndLeavesNothingBehind) {
    setIcons({}, {ButtonBar::SETTINGS_BTN});
    const LiveCounts before = liveCounts;
    app.tapNamed("SETTINGS_BTN");
    app.tapNamed("SETTINGS_BTN");
    // The second tap on the icon must not stack another panel on the first.
    EXPECT_THAT(app.findAll<Settings>(), SizeIs(1));
    app.wait(0.6);
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Settings", "Audio", "ON", "Vibrate", "ON"));

    app.tapText("Audio");
    // A touch that begins on a toggle and is dragged away is no tap, so Vibrate stays ON.
    app.drag(app.findText("Vibrate")->centre(), {400, 300});
    EXPECT_THAT(app.texts(), ElementsAre("Audio", "OFF", "Vibrate", "ON", "Settings"));
    EXPECT_TRUE(SoundManager::isMuted());

    app.tapText("Settings");
    app.wait(0.6);
    EXPECT_EQ(liveCounts, before);

    // The restart replaces the app, so the reference to its old screen is given up first.
    screen = nullptr;
    app.restart();
    app.finishLoading();
    // Read after a restart, so the value comes from storage. The entry named "mute" is false once
    // Audio reads OFF, so it follows the label and not its own name.
    EXPECT_FALSE(AppSettingsManager::getToggleSettingByName("mute"));
}

}  // namespace
}  // namespace vorlax
