#pragma once

#include "platform/detector/signal/Interpolator.h"

namespace mark {

/// Brings a stream of sound to the mark's sample rate, without shifting it in time.
class Resampler {
public:
    explicit Resampler(int sampleRate);

    /// Takes more of the stream and answers what can be worked out so far.
    std::vector<float> push(std::span<const float> samples);

private:
    double _step;
    Interpolator _interpolator;
    std::vector<float> _pending;
    double _position = 0;
};

}  // namespace mark
