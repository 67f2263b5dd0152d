/*
 * Draws everything from one generator seeded with both keys: the pilot, the data sequence, then a
 * shift for each block and content id. That order is part of the format, as an extra or swapped
 * draw changes all that follow. A carrier is the pilot plus the data sequence, delayed in each
 * block by the content id's shift.
 */
#include "platform/detector/signal/Code.h"

#include <cmath>
#include <numbers>
#include <random>

namespace mark {
namespace {

/// Gives every bin a random phase, and the magnitude that makes the sequence's power one half.
void randomise(Spectrum& sequence, std::mt19937_64& random) {
    // A power of two divides the generator's range evenly, so the remainder favours no phase.
    constexpr int kPhaseCount = 1 << 16;
    const double magnitude = 0.5 / std::sqrt(sequence.bins().size());
    for (Complex& bin : sequence.bins()) {
        const auto phase = static_cast<double>(random() % kPhaseCount);
        bin = Complex(std::polar(magnitude, 2 * std::numbers::pi * phase / kPhaseCount));
    }
}

}  // namespace

// One key fills the upper half of the seed and the other the lower, so exchanging them gives a
// different code.
Code::Code(Keys keys) : _shifts(std::size_t{kBlockCount} * kContentIdCount) {
    // The standard fixes this engine's output; it does not fix that of the distributions.
    std::mt19937_64 random(std::uint64_t{keys.payloadID} << 32 | keys.timestampKey);
    randomise(_pilot, random);
    randomise(_data, random);
    for (auto& shift : _shifts) shift = static_cast<std::uint16_t>(random() % kBlockSize);
    _pilotSamples = _pilot.samples();
    _dataSamples = _data.samples();
}

std::span<const std::uint16_t, kContentIdCount> Code::shifts(std::int64_t block) const {
    // The table repeats after kBlockCount blocks; each row holds one shift for each content id.
    const std::size_t row = wrap(block, kBlockCount);
    return std::span(_shifts).subspan(row * kContentIdCount).first<kContentIdCount>();
}

std::vector<float> Code::dataPart(int contentId, std::int64_t first, int count) const {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const std::int64_t position = first + i;
        // The shift is looked up for each sample, because the range may cross into another block.
        // With a shift of 3, position 3 of a block takes sample 0 of the sequence.
        samples[i] = _dataSamples[wrap(position - shifts(blockOf(position))[contentId], kBlockSize)];
    }
    return samples;
}

std::vector<float> Code::carrier(int contentId, std::int64_t first, int count) const {
    auto samples = dataPart(contentId, first, count);
    // The pilot is never shifted, so it is the same in each block and for every content id.
    for (int i = 0; i < count; ++i) samples[i] += _pilotSamples[wrap(first + i, kBlockSize)];
    return samples;
}

}  // namespace mark
