/*
 * Stands in for the audio device in sound tests: samples are pulled from SoundManager, and each
 * listen moves playback on by the frames asked for.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/sound/SoundManager.h"

namespace platform::test {

using Samples = std::vector<float>;

inline int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * SoundManager::kSampleRate));
}

/// What the speaker would play next.
inline Samples listen(int frames) {
    Samples samples(static_cast<std::size_t>(frames) * SoundManager::kChannels);
    SoundManager::mix(samples);
    return samples;
}

// Covers both signs, so -0.8 gives 0.8; an empty span gives 0.
inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace platform::test
