#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

void StateManagerGpu::init(Sprite& stage, const std::vector<ScreenClass>& screens) {
    if (create()) self()._machine.init(stage, screens);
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
