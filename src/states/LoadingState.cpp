#include "states/LoadingState.h"

#include <vector>

#include "G.h"
#include "managers/AppSettingsManager.h"
#include "managers/BackgroundManager.h"
#include "managers/BugsManager.h"
#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "managers/HintsManager.h"
#include "managers/KillswitchManager.h"
#include "managers/NotOnTVManager.h"
#include "managers/PowerupManager.h"
#include "managers/SettingsManager.h"
#include "managers/VorlaxisManager.h"
#include "platform/runtime/Runtime.h"
#include "states/NUVOSplash.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "stavel/managers/display/StateManager.h"
#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {
namespace {

constexpr double kStartDelay = 0.5;

struct Step {
    const char* name;
    /// Prepares the manager and gives the source of its "complete" and "error".
    EventDispatcher& (*init)();
    void (*load)();
};

/// The step of a manager; `Init` stands in where its `init` needs arguments.
template <class T, void (*Init)() = T::init>
Step step(const char* name) {
    const auto init = []() -> EventDispatcher& {
        Init();
        return T::eventDispatcher();
    };
    return {name, init, [] { T::load(); }};
}

void initSettings() {
    SettingsManager::init(G::baseURL + G::SETTINGS_LOC);
}

void initSymbols() {
    SymbolAssetsManager::init(SettingsManager::xml().child("symbolAssets"), G::baseURL);
}

void initSpritesheets() {
    // The backdrops take as long to draw as the sheets to load, so the two run side by side.
    BackgroundManager::init();
    SpritesheetManager::init({}, G::baseURL);
    SpritesheetManager::setCatalogue(SettingsManager::xml().child("spritesheets"));
    SpritesheetManager::addSpritesheets(SpritesheetManager::entries("common,frames"));
}

const std::vector<Step>& chain() {
    static const std::vector<Step> steps = {
        step<KillswitchManager>("KILLSWITCH"),
        step<NotOnTVManager>("NOT_ON_TV"),
        step<SettingsManager, initSettings>("Settings"),
        step<AppSettingsManager>("AppSettings"),
        step<GameManager>("Games"),
        step<PowerupManager>("Powerups"),
        step<EpisodeManager>("Episodes"),
        step<BugsManager>("Bugs"),
        step<HintsManager>("Hints"),
        step<VorlaxisManager>("VorlaxisManager"),
        step<SymbolAssetsManager, initSymbols>("Symbol Assets"),
        step<SpritesheetManager, initSpritesheets>("Spritesheets"),
    };
    return steps;
}

}  // namespace

void LoadingState::onReady() {
    State::onReady();
    delayedCall(kStartDelay, this, [this] { startStep(); });
    // Frame listeners run before the runtime clears the frame, so what the warm-up draws never shows.
    addEventListener(Event::ENTER_FRAME, this, &LoadingState::warmUpShaders);
}

void LoadingState::warmUpShaders() {
    if (_warmUp.step(Runtime::current().gpu())) removeEventListeners(Event::ENTER_FRAME, this);
}

void LoadingState::startStep() {
    if (_step == chain().size()) return StateManager::setState<NUVOSplash>();
    const Step& next = chain()[_step];
    try {
        // Listening comes first, because some stores complete inside `load`.
        _source = &next.init();
        _source->addEventListener(Event::COMPLETE, this, &LoadingState::onStepLoaded);
        _source->addEventListener(Event::ERROR, this, &LoadingState::onStepFailed);
        next.load();
    } catch (const std::exception& error) {
        G::tf += concat("\n0 -- Error -- ", error.what());
        logError("[ LoadingState ] ", next.name, ": ", error.what());
        onStepFailed();
    }
}

void LoadingState::onStepLoaded() {
    const std::string line = concat("[ LoadingState ] ", chain()[_step].name, " Loaded");
    trace(line);
    G::tf += "\n" + line;
    stopListening();
    ++_step;
    startStep();
}

void LoadingState::onStepFailed() {
    stopListening();
    // Without its content the game cannot go on; the error has been reported, so the window closes.
    Runtime::current().markFailed();
    Runtime::current().exit();
}

void LoadingState::stopListening() {
    if (const Ref<EventDispatcher> source = std::exchange(_source, nullptr)) {
        source->removeEventListeners(Event::COMPLETE, this);
        source->removeEventListeners(Event::ERROR, this);
    }
}

}  // namespace vorlax
