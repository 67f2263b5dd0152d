#pragma once

#include <memory>
#include <vector>

namespace platform {

/// An open microphone; destroying it closes the device.
class Microphone {
public:
    /// The device's microphone, or on the virtual clock the recording that stands in for it.
    /// None, with one line on stderr, where there is no microphone.
    static std::unique_ptr<Microphone> open();

    virtual ~Microphone() = default;

    virtual int sampleRate() const = 0;

    /// Appends the mono samples heard since the last call, without waiting. False once the device has gone.
    /// The real microphone may be read from any one thread, the virtual one from the main thread.
    virtual bool read(std::vector<float>& samples) = 0;
};

}  // namespace platform
