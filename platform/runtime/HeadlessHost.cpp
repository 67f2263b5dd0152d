#include "platform/runtime/HeadlessHost.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/runtime/detail/RecordedMicrophone.h"
#include "platform/runtime/sdl/GlWindow.h"

namespace platform {

HeadlessHost::HeadlessHost(RuntimeConfig config, VirtualWorld world)
    : _world(std::move(world)), _runtime(std::move(config), *this) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(GpuContext::FrameMode mode) {
    if (mode != GpuContext::FrameMode::Skip) openContext();
    const DeviceFacts& device = _runtime.device();
    _runtime.gpu().beginFrame(mode,
                              {0, 0, static_cast<double>(device.width), static_cast<double>(device.height)});
    _runtime.runFrame();
}

Bitmap HeadlessHost::drawFrame() {
    step(GpuContext::FrameMode::Draw);
    return _runtime.gpu().readPixels();
}

void HeadlessHost::openContext() {
    const DeviceFacts& device = _runtime.device();
    if (_window) return;
    // Waking a software rasteriser's threads costs ten times as much as a dry frame does without them.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
    _window = std::make_unique<GlWindow>("", device.width, device.height, GlWindow::Mode::Offscreen);
}

void HeadlessHost::loseContext() {
    if (_window) _window->replaceContext();
    _runtime.gpu().replaceLostContext();
}

std::unique_ptr<Microphone> HeadlessHost::openMicrophone() {
    if (_world.microphoneFile.empty()) throw std::runtime_error("no recording stands in for one");
    if (!_recordingStartFrame) _recordingStartFrame = Clock::frame();
    return std::make_unique<RecordedMicrophone>(_world.microphoneFile, *_recordingStartFrame);
}

}  // namespace platform
