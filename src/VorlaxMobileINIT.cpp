/*
 * Brings the game up in two steps. When it reaches the stage, it keeps the device awake and sets
 * the background colour. When it is ready, it starts the music, publishes the stage and its
 * metrics in `G`, shows the logo and enters the first state. After that it only reacts to the app
 * losing and regaining focus.
 */
#include "VorlaxMobileINIT.h"

#include "G.h"
#include "embedded/NUVOLogo.h"
#include "kestrix/Kestrix.h"
#include "managers/AppSettingsManager.h"
#include "platform/scene/Layer.h"
#include "platform/sound/SoundManager.h"
#include "platform/vector/Clip.h"
#include "res/GameAudio.h"
#include "states/LoadingState.h"
#include "states/NUVOSplash.h"
#include "states/RenderManager.h"
#include "stavel/managers/display/StateManager.h"

namespace vorlax {
namespace {

constexpr Color kStageColor = 0xFFFFFF;

}  // namespace

void VorlaxMobileINIT::onAddedToStage() {
    Runtime::current().setKeepAwake(true);
    stage()->color = kStageColor;
    MobileState::onAddedToStage();
}

void VorlaxMobileINIT::onReady() {
    MobileState::onReady();
    Kestrix::setup(*stage());
    Runtime& runtime = Runtime::current();
    GameAudio::playMusic(GameAudio::MainMusic);

    G::stage = stage();
    // Must come before `showLogo`, which reads the stage size from `G`.
    G::setStageMetrics(runtime.device().width, runtime.device().height, runtime.device().dpi);
    showLogo();
    G::tf.clear();

    // The state manager gets its stage and its state classes before the first `setState` relies on
    // them.
    StateManager::init(*stage(), {StateClass::of<LoadingState>(), StateClass::of<NUVOSplash>(),
                                  StateClass::of<RenderManager>()});
    StateManager::setState<LoadingState>();
    runtime.addEventListener(Runtime::ACTIVATE, this, &VorlaxMobileINIT::onAppActivate);
}

void VorlaxMobileINIT::showLogo() {
    auto symbol = classic::Clip::fromSvg(kNUVOLogo, "NUVOLogo");
    // On a stage 960 wide the logo becomes 480 wide. It is scaled as a vector before it is turned
    // into a bitmap, so it stays sharp.
    symbol.scaleToWidth(half(G::stageWidth));
    const auto logo = stage()->add<Image>(symbol.toBitmap());
    logo->name = "NUVOLogo";
    logo->setPosition(centred(G::stageWidth, logo->width()), centred(G::stageHeight, logo->height()));
}

void VorlaxMobileINIT::onAppDeactivate() {
    MobileState::onAppDeactivate();
    SoundManager::setMute(true);
}

void VorlaxMobileINIT::onAppActivate() {
    // Coming back restores the player's choice instead of simply lifting the mute. The toggle
    // stands for sound being on, so 0 mutes.
    if (const SettingDO* sound = AppSettingsManager::getByID(AppSettingsManager::kMute))
        SoundManager::setMute(sound->toggle == 0);
}

}  // namespace vorlax
