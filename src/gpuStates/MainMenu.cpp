/*
 * Shows two large buttons and the achievements panel, and carries the player to the chosen mode.
 * The constructor builds everything out of sight, and onReady() decides whether a notice takes
 * over or animIn() slides the menu into view. A choice then runs through warpTo() and dockAt(),
 * each step starting when the animation before it has ended, and the new screen is set only at the
 * end of that chain.
 */
#include "gpuStates/MainMenu.h"

#include "G.h"
#include "components/BackgroundFader.h"
#include "components/MainButton.h"
#include "gpuStates/achievements/AchievementsBar.h"
#include "gpuStates/arcade/Arcade_WorldCarousel.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "kestrix/Kestrix.h"
#include "managers/GpuLayerManager.h"
#include "managers/KillswitchManager.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "managers/VorlaxisManager.h"
#include "orbekAnims/OrbekAnim_DockArcade.h"
#include "orbekAnims/OrbekAnim_UnDock.h"
#include "orbekAnims/OrbekAnim_WarpSpeed.h"
#include "platform/runtime/Runtime.h"
#include "res/GameAudio.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

constexpr double kButtonHeight = 60;
constexpr double kButtonGap = 10;

constexpr int kNotAvailableLine = 41;
constexpr int kUnsupportedLine = 46;
constexpr int kClosedWorld = 3;
constexpr double kClosedFadeSeconds = 0.1;
constexpr double kLineSeconds = 4;

constexpr double kReturnPauseSeconds = 0.5;
constexpr double kSlideSeconds = 0.5;
constexpr double kUndockSeconds = 1.5;
constexpr double kWarpSeconds = 3;
constexpr double kDockSeconds = 2;
constexpr double kWarpVolume = 0.5;

// Looks for either name anywhere in the system's string, so "iPod5,1" would be refused just as
// "iPhone2,1" would.
bool isDeviceRefused() {
    const std::string& system = Runtime::current().device().system;
    return system.find("iPod") != system.npos || system.find("iPhone2") != system.npos;
}

}  // namespace

MainMenu::MainMenu() {
    _btnBar->right = {ButtonBar::HELP_BTN, ButtonBar::SOUND_BTN};
    // Happens whenever the menu is built, not just at launch, so coming back from another mode
    // also ends the watermark listening and resets the synchronised game.
    MarluneManager::kill();
    SyncGameManager::reset();
    _achievements = add<AchievementsBar>(*_btnBar);

    // Leaves exactly one margin between the buttons. In an area 500 wide with a margin of 20, each
    // gets 250 - 10 = 240, and 240 + 20 + 240 fills the area.
    const double width = half(_usableArea.width) - half(G::hMargin);
    const double height = kButtonHeight * _sf;
    _syncButton = make<MainButton>(*_content, "Play with Show", width, height, [this] { animOutSync(); });
    _arcadeButton =
        make<MainButton>(*_content, "Levels of Vorlax", width, height, [this] { animOutArcade(); });
    // Placed upwards from the achievements panel, which must therefore exist before the buttons
    // are positioned.
    const double buttonsY =
        std::round(_achievements->container().y - _syncButton->height() - kButtonGap * _sf);
    // Both start just outside the stage, one on each side. They stay there when a notice is shown
    // instead of the menu, as only animIn() brings them in.
    _syncButton->setPosition(-_syncButton->width(), buttonsY);
    _arcadeButton->setPosition(_stageWidth, buttonsY);

    Kestrix::track(Kestrix::HOME);
    _achievements->hide();
}

void MainMenu::onReady() {
    VorlaxState::onReady();
    // Both refusals return before the music and animIn(), so the menu cannot be used behind the
    // notice. A closed app is told first, whatever the device.
    if (KillswitchManager::KILL_APP()) return showClosedNotice();
    if (isDeviceRefused()) return showNotice(kUnsupportedLine);

    // Reads the flag and sets it in one step. The first visit opens with a spoken line, picked
    // from ten, before the menu slides in. Later visits wait just half a second.
    if (std::exchange(G::seenMenu, true)) {
        delayedCall(kReturnPauseSeconds, this, [this] { animIn(); });
    } else {
        const VorlaxiDO greeting = VorlaxisManager::getRandomVorlaxi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        VorlaxisManager::showVorlaxi(this, greeting, kLineSeconds, [this] { animIn(); });
    }
    GameAudio::playMusic(GameAudio::MainMusic);
}

// Goes further than the notice for a refused device, which leaves the orbek and the help and sound
// buttons in place.
void MainMenu::showClosedNotice() {
    GpuLayerManager::bgFader().setWorld(kClosedWorld, kClosedFadeSeconds);
    OrbekManager::removeOrbek();
    _btnBar->empty();
    _btnBar->reload();
    showNotice(kNotAvailableLine);
}

void MainMenu::showNotice(int lineID) {
    // A list of one makes the random pick certain. The empty callback takes the place of animIn(),
    // so nothing follows the line.
    VorlaxisManager::showVorlaxi(this, VorlaxisManager::getRandomVorlaxi({lineID}), kLineSeconds, {},
                                 {.justVisual = true, .permanent = true});
}

void MainMenu::animIn() {
    OrbekManager::animOrbek<OrbekAnim_UnDock>(kUndockSeconds);
    // One tween reports for all three slides, as they start together and last equally long.
    // Undocking takes 1.5 seconds and is not waited for.
    tween(_syncButton, kSlideSeconds).x(_usableArea.left()).onComplete(this, [this] { jumpToPage(); });
    tween(_arcadeButton, kSlideSeconds).x(_usableArea.right() - _arcadeButton->width());
    _achievements->animIn(kSlideSeconds);
}

void MainMenu::jumpToPage() {
    // Cleared as it is read, so the panel opens by itself once for each request, and only when it
    // has finished sliding in.
    if (std::exchange(G::autoPopAchievements, false)) _achievements->setOpen(true);
}

void MainMenu::animOutSync() {
    // Lets the first choice win: another tap on either button during the long flight does nothing.
    if (!beginLeaving()) return;
    Kestrix::trackHidden("mode-selection", "play-with-tv");
    Kestrix::track(Kestrix::PLAY_WITH_TV);
    GameAudio::announce(GameAudio::play_with_show);
    warpTo(ScreenClass::of<PlaySync_Main>());
}

void MainMenu::animOutArcade() {
    if (!beginLeaving()) return;
    Kestrix::trackHidden("mode-selection", "play-without-tv");
    Kestrix::track(Kestrix::PLAY_WITHOUT_TV);
    GameAudio::announce(GameAudio::levels_of_vorlax);
    // Must be set before the carousel is opened at the end of warpTo(), for it to learn where the
    // player came from.
    G::carouselFromMain = true;
    warpTo(ScreenClass::of<Arcade_WorldCarousel>());
}

void MainMenu::warpTo(const ScreenClass& screen) {
    GameAudio::fadeOutMusic(GameAudio::MainMusic);
    GameAudio::playUnlessPlaying(GameAudio::Warp1, kWarpVolume);
    GpuLayerManager::bgFader().startWarpSpeed();
    // The screen is copied into the callback, as the reference points to a temporary that is gone
    // when the warp ends three seconds later. With two seconds of docking, the new screen comes
    // about five seconds after the tap.
    OrbekManager::animOrbek<OrbekAnim_WarpSpeed>(kWarpSeconds, this, [this, screen] { dockAt(screen); });

    tween(_syncButton, kSlideSeconds).x(-_syncButton->width());
    tween(_arcadeButton, kSlideSeconds).x(_stageWidth);
    _achievements->animOut(kSlideSeconds);
}

void MainMenu::dockAt(const ScreenClass& screen) {
    OrbekManager::autoSpin = false;
    OrbekManager::buildWalkway();
    OrbekManager::animOrbek<OrbekAnim_DockArcade>(kDockSeconds, this, [screen] {
        // The background keeps streaming through both the warp and the docking, and stops just
        // before the screens change.
        GpuLayerManager::bgFader().stopWarpSpeed();
        StateManagerGpu::setState(screen);
    });
}

}  // namespace vorlax
