#pragma once

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/sdl/AudioDevices.h"
#include "platform/runtime/sdl/GlWindow.h"

namespace platform {

/// A runtime in a window, on the real clock, with the device's speaker and microphone.
class WindowHost : private Host {
public:
    /// Throws, in one line, where there is no display or no GLES 3.
    WindowHost(const RuntimeConfig& config, const std::string& title, bool fullscreen);

    Runtime& runtime() { return _runtime; }

    /// Runs frames until the application exits, and gives its exit status. What a frame throws passes
    /// through.
    int run();

private:
    void runFrames(int count);
    void replaceLostContext();

    std::optional<double> virtualEpochMs() const override { return std::nullopt; }
    std::unique_ptr<Microphone> openMicrophone() override { return openDeviceMicrophone(); }
    void setKeepAwake(bool keepAwake) override;
    bool hasSpeaker() const override { return _speaker.isPlaying(); }

    // Textures need the window's context to go, and the speaker needs the runtime's mixer.
    GlWindow _window;
    Runtime _runtime;
    Speaker _speaker;
};

}  // namespace platform
