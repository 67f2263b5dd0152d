/*
 * Converts a stream piece by piece: samples wait in a buffer until a reading has all its
 * neighbours, and `_position` counts from the buffer's start.
 */
#include "platform/detector/signal/Resampler.h"

#include <algorithm>
#include <cmath>

#include "platform/detector/signal/Format.h"

namespace mark {

Resampler::Resampler(int sampleRate)
    : _step(1.0 * sampleRate / kSampleRate), _interpolator(std::min(1.0, 1 / _step)) {}

std::vector<float> Resampler::push(std::span<const float> samples) {
    // One wild sample from a faulty device would otherwise poison every running sum downstream.
    for (const float sample : samples)
        _pending.push_back(std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f));

    std::vector<float> resampled;
    // Holds back readings whose kernel would run past the end, so the result doesn't depend on how
    // the stream is cut.
    const auto last = static_cast<double>(std::ssize(_pending) - _interpolator.reach() - 1);
    for (; _position < last; _position += _step) resampled.push_back(_interpolator.at(_pending, _position));

    // Keeps the samples that the next reading needs behind it.
    const int spent = std::max(0, static_cast<int>(_position) - _interpolator.reach());
    _pending.erase(_pending.begin(), _pending.begin() + spent);
    _position -= spent;
    return resampled;
}

}  // namespace mark
