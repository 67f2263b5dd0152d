#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Microphone.h"

namespace platform {

/// Plays the sound manager's mix on the default output for as long as it lives.
class Speaker {
public:
    /// Never fails: without a device it is silent.
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// False without a device, and once the device has been unplugged.
    bool isPlaying() const;

private:
    std::uint32_t _device = 0;
};

/// The default input. Throws when there is none.
std::unique_ptr<Microphone> openDeviceMicrophone();

}  // namespace platform
