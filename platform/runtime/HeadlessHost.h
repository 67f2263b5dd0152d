#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/GpuContext.h"
#include "platform/runtime/Runtime.h"

namespace platform {

class GlWindow;

/// What stands in for the world outside the device.
struct VirtualWorld {
    /// The date at the first frame; by default noon UTC on 1 June 2024.
    double epochMs = 1'717'243'200'000;
    /// A WAV file that the microphone hears from the moment it is first opened, and then silence.
    /// Empty for a device without a microphone.
    std::string microphoneFile;
};

/// A runtime on the virtual clock, with no display or sound card. It has no GL context until a frame needs
/// one.
class HeadlessHost : private Host {
public:
    explicit HeadlessHost(RuntimeConfig config, VirtualWorld world = {});
    ~HeadlessHost() override;

    Runtime& runtime() { return _runtime; }

    /// Runs one frame, after waiting for the work under way. What the frame throws passes through.
    void step(GpuContext::FrameMode mode = GpuContext::FrameMode::Skip);
    /// Runs one frame and gives its picture.
    Bitmap drawFrame();
    /// Makes the GL context now, for code that draws outside a frame.
    void openContext();
    /// Throws the GL context away with everything in it, as a driver's reset or a phone's system would, and
    /// carries on with a fresh one.
    void loseContext();

    bool keepsAwake() const { return _keepsAwake; }

private:
    std::optional<double> virtualEpochMs() const override { return _world.epochMs; }
    std::unique_ptr<Microphone> openMicrophone() override;
    void setKeepAwake(bool keepAwake) override { _keepsAwake = keepAwake; }
    bool hasSpeaker() const override { return false; }

    VirtualWorld _world;
    std::optional<std::int64_t> _recordingStartFrame;
    bool _keepsAwake = false;
    // Textures need the window's context to go.
    std::unique_ptr<GlWindow> _window;
    Runtime _runtime;
};

}  // namespace platform
