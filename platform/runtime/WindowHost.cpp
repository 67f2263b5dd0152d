/*
 * Drives a runtime in a window by the steady clock. Each turn of `run` polls the input, replaces a
 * lost graphics context and asks the pacer how many frames are due. Those are run at once; when
 * none is due, finished work is reported and the thread sleeps briefly.
 */
#include "platform/runtime/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/gpu/GpuContext.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/sdl/Input.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

/// How often finished work is looked for while the next frame is awaited.
constexpr double kIdleSlice = 0.001;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

WindowHost::WindowHost(const RuntimeConfig& config, const std::string& title, bool fullscreen)
    : _window(title, config.device.width, config.device.height,
              fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed),
      _runtime(config, *this) {}

int WindowHost::run() {
    Input input(_window, _runtime);
    FramePacer pacer(now());
    for (input.poll(); !_runtime.isExiting(); input.poll()) {
        if (input.takeContextLoss() || _window.hasLostContext()) replaceLostContext();
        if (const int steps = pacer.takeSteps(now())) {
            runFrames(steps);
        } else {
            _runtime.reportFinishedWork();
            // With 10 ms to go this sleeps for 1 ms, with 0.4 ms to go for only 0.4 ms.
            std::this_thread::sleep_for(Seconds(std::min(kIdleSlice, pacer.secondsUntilDue(now()))));
        }
    }
    return _runtime.exitStatus();
}

/// Only the last frame is drawn.
void WindowHost::runFrames(int count) {
    using enum GpuContext::FrameMode;
    // Of three due frames, the first two run in `Skip` mode to catch up and the third is drawn. An
    // exit in an earlier one ends the loop with nothing shown.
    for (int left = count - 1; left >= 0 && !_runtime.isExiting(); --left) {
        const bool isShown = left == 0 && !_window.isMinimised();
        _runtime.gpu().beginFrame(isShown ? Draw : Skip, _window.viewport());
        _runtime.runFrame();
        if (isShown) _window.swap();
    }
}

// The window goes first, because the GPU side needs the new context to rebuild in.
void WindowHost::replaceLostContext() {
    _window.replaceContext();
    _runtime.gpu().replaceLostContext();
}

void WindowHost::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
