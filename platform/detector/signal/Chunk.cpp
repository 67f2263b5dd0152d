/*
 * Prepares each chunk of sound for a fixed set of clock drifts, so that the nearest can be picked
 * by index.
 */
#include "platform/detector/signal/Chunk.h"

#include <algorithm>
#include <cmath>

#include "platform/detector/signal/Interpolator.h"

namespace mark {

// A drift of 70e-6 gives index 3, and anything above 200e-6 the last one.
std::size_t nearestCoarseDrift(double drift) {
    const auto distance = [drift](double coarse) { return std::abs(coarse - drift); };
    return std::ranges::min_element(kCoarseDrifts, {}, distance) - kCoarseDrifts.begin();
}

Chunk::Chunk(std::int64_t firstSample, std::vector<float> whitened)
    : start(firstSample), samples(std::move(whitened)) {
    static const Interpolator interpolator;
    for (std::size_t i = 0; i < kCoarseDrifts.size(); ++i) {
        const double drift = kCoarseDrifts[i];
        // Starting at -drift * size / 2 with a step of 1 + drift, position size / 2 falls on
        // itself: the middle stays and the ends move most.
        steadied[i] =
            drift == 0 ? samples : interpolator.read(samples, -drift * kChunkSize / 2, 1 + drift, kChunkSize);
    }
}

std::vector<float> layIntoBlock(std::span<const float> samples, std::int64_t position) {
    std::vector<float> block(kBlockSize);
    // From two places before the block's end, the third sample lands at index 0.
    std::size_t index = wrap(position, kBlockSize);
    for (const float sample : samples) block[index++ % kBlockSize] = sample;
    return block;
}

}  // namespace mark
