#pragma once

#include "platform/detector/signal/Spectrum.h"

namespace mark {

/// Adds up the correlations of successive chunks in phase, once for every clock drift that is possible.
/// In the sum of the true drift the room's response grows out of the noise.
class DriftBank {
public:
    /// The share of a sum that is kept from one chunk to the next.
    static constexpr float kLeak = 0.97f;

    struct Peak {
        /// Minus the logarithm of the chance that noise looks like this at one lag.
        float strength = 0;
        /// Of the strongest arrival, in the middle of the latest chunk; within half a period of zero.
        int lag = 0;
        double drift = 0;
        const Spectrum* sum = nullptr;
    };

    explicit DriftBank(int period);

    /// Adds a chunk's correlation, given once for each of `kCoarseDrifts`.
    void add(std::span<const Spectrum> correlations);
    /// Moves everything added so far to a later lag.
    void delay(int samples);
    /// The most convincing response, valid until the bank changes.
    Peak strongest() const;

private:
    std::vector<Spectrum> _sums;
    int _chunkCount = 0;
};

}  // namespace mark
