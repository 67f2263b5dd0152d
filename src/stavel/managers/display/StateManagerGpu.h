#pragma once

#include <optional>

#include "stavel/core/Manager.h"
#include "stavel/core/StateGpu.h"
#include "stavel/managers/display/StateMachine.h"

namespace vorlax {

/// A screen class as a value: `ScreenClass::of<MainMenu>()`.
using ScreenClass = StateClassOf<StateGpu>;

/// Keeps exactly one screen on the foreground layer's stage.
class StateManagerGpu : public Manager<StateManagerGpu> {
public:
    using Manager::Manager;

    /// Registers the screens. Only the first call does anything.
    static void init(Sprite& stage, const std::vector<ScreenClass>& screens);

    /// Purges the current screen, then builds a fresh one, which is ready when this returns.
    /// Throws, and keeps the current screen, when the class is not registered.
    static void setState(const ScreenClass& screen);
    template <class Screen>
    static void setState() {
        setState(ScreenClass::of<Screen>());
    }

    /// Switches to the screen that was registered first: the one that the application opens on.
    static void setFirstState();

    /// None before the first switch.
    static StateGpu* currentState();
    static void purge();

private:
    StateMachine<StateGpu> _machine{"StateManagerGpu"};
    std::optional<ScreenClass> _first;
};

}  // namespace vorlax
