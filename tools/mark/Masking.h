#pragma once

#include "platform/detector/signal/Fft.h"

namespace mark {

/// Follows, frame by frame, the level in each frequency bin that the programme hides other sound behind.
class Masking {
public:
    /// For frames whose bins are `binHz` apart; it covers the first `binCount` of them.
    Masking(double binHz, int binCount);

    /// Takes the programme's next frame and answers the masking power per bin.
    const std::vector<float>& next(std::span<const Complex> bins);

private:
    struct Band {
        int first;
        int last;
        /// The share of the level of the bin below that spreads up into this one.
        float spread;
    };

    std::vector<Band> _bands;
    std::vector<float> _level;
};

}  // namespace mark
