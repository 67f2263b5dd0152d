/*
 * Puts a longer wait in front of onReady than State does. Once on the stage it waits for the
 * runtime's RESIZE, derives the orientation, lets one more frame begin, and only then listens for
 * keys and deactivation and calls onReady.
 */
#include "stavel/core/MobileState.h"

namespace vorlax {

// Does not call the base, which would queue onReady for the next frame without waiting for the
// layout.
void MobileState::onAddedToStage() {
    trace("[ MobileState ] onAddedToStage");
    Runtime::current().once(Runtime::RESIZE, this, [this] { resizeStarted(); });
}

void MobileState::onReady() {
    trace("[ MobileState ] onReady");
}

void MobileState::resizeStarted() {
    trace("[ MobileState ] resizeStarted");
    const DeviceFacts& device = Runtime::current().device();
    // Only a greater height is portrait: 800 by 800 counts as landscape.
    resizeComplete(device.height > device.width ? "portrait" : "landscape");
}

void MobileState::resizeComplete(std::string_view orientation) {
    trace("[ MobileState ] resizeComplete - ", orientation);
    once(Event::ENTER_FRAME, this, [this] { onEnterFrame(); });
}

void MobileState::onEnterFrame() {
    trace("[ MobileState ] onEnterFrame");
    Runtime& runtime = Runtime::current();
    runtime.addEventListener(KeyEvent::KEY_DOWN, this, &MobileState::handleKeyDown);
    runtime.addEventListener(Runtime::DEACTIVATE, this, &MobileState::onAppDeactivate);
    // The focus may have gone before anyone listened.
    if (!runtime.isActive()) onAppDeactivate();
    // Last, so that keys and focus are already being handled when the building step runs.
    onReady();
}

void MobileState::onAppDeactivate() {
    trace("[ MobileState ] onAppDeactivate");
}

void MobileState::handleKeyDown(KeyEvent& event) {
    trace("[ MobileState ] handleKeyDown - ", event.keyCode);
    event.preventDefault();
    if (event.key == Key::Back) Runtime::current().exit();
}

}  // namespace vorlax
