/*
 * Passes screen changes on to a `StateMachine` and remembers the first registered screen as the
 * opening one. `init` has to run before a screen is set.
 */
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

void StateManagerGpu::init(Sprite& stage, const std::vector<ScreenClass>& screens) {
    if (!create()) return;
    self()._machine.init(stage, screens);
    // With an empty list `_first` stays unset and `setFirstState` does nothing.
    if (!screens.empty()) self()._first = screens.front();
}

void StateManagerGpu::setFirstState() {
    if (self()._first) setState(*self()._first);
}

void StateManagerGpu::setState(const ScreenClass& screen) {
    self()._machine.change(screen);
}

StateGpu* StateManagerGpu::currentState() {
    return getInstance() ? self()._machine.current() : nullptr;
}

void StateManagerGpu::purge() {
    self()._machine.purge();
}

}  // namespace vorlax
