#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/Ramp.h"
#include "platform/sound/Voice.h"

namespace platform {

/// Sums the playing voices and keeps the sum within full scale. Every method may be called from any thread.
class Mixer {
public:
    /// One more takes the place of the oldest voice that does not loop.
    static constexpr std::size_t kMaxVoices = 32;

    void add(Voice voice);
    void stop(std::string_view name);
    void fadeTo(std::string_view name, double volume, std::int64_t frames);
    /// Silence, at full master volume.
    void reset();
    void setMasterVolume(double volume);

    bool isPlaying(std::string_view name) const;
    bool isFadingOut(std::string_view name) const;
    /// Each once, in the order in which they started.
    std::vector<std::string> playingNames() const;

    void mix(std::span<float> samples);
    void skip(std::int64_t frames);

private:
    void applyMasterAndLimit(std::span<float> samples);
    void dropEndedVoices();

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    Ramp _master{1};
    double _limiterGain = 1;
};

}  // namespace platform
