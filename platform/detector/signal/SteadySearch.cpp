/*
 * Once the drift bank's strongest peak is strong enough, cuts the history into blocks at that
 * peak's lag and drift and sums them so that the pilot stands out. The room filter made from that
 * sum is applied to each block before decoding. A weak peak or a failed decoding gives no
 * alignment.
 */
#include "platform/detector/signal/SteadySearch.h"

#include <cmath>

#include "platform/detector/signal/Decoder.h"
#include "platform/detector/signal/Interpolator.h"
#include "platform/detector/signal/RoomFilter.h"

namespace mark {
namespace {

/// Below this the peak is most likely noise, and not worth the cost of decoding.
constexpr float kLeastPilotStrength = 14;

/// Cuts the history into the mark's own blocks, with the drift undone and the older ones faded.
std::vector<Spectrum> alignedBlocks(const History& history, const DriftBank::Peak& peak) {
    static const Interpolator interpolator;
    std::vector<float> sound;
    // The joined sound is indexed from the first chunk's start, so chunks must follow one another
    // without gaps.
    for (const Chunk& chunk : history) sound.insert(sound.end(), chunk.samples.begin(), chunk.samples.end());

    const std::int64_t start = history.front().start;
    const std::int64_t pivot = history.back().start + kChunkSize / 2;
    const std::int64_t lastBlock = blockOf(history.back().end() - 1 - peak.lag);
    std::vector<Spectrum> blocks;
    for (std::int64_t block = blockOf(start - peak.lag); block <= lastBlock; ++block) {
        const auto fromPivot = static_cast<double>(block * kBlockSize + peak.lag - pivot);
        // Drift stretches time about the middle of the newest chunk: at 0.0001, a block due 100000
        // samples before it is read from 100010 before.
        const double first = static_cast<double>(pivot - start) + fromPivot * (1 + peak.drift);
        const auto fade = static_cast<float>(std::pow(DriftBank::kLeak, lastBlock - block));
        blocks.emplace_back(kBlockSize)
            .add(Spectrum::of(interpolator.read(sound, first, 1 + peak.drift, kBlockSize)), fade);
    }
    return blocks;
}

}  // namespace

std::optional<Alignment> SteadySearch::find(const History& history) const {
    const DriftBank::Peak peak = _bank.strongest();
    if (peak.strength < kLeastPilotStrength) return std::nullopt;

    auto blocks = alignedBlocks(history, peak);
    Spectrum folded(kBlockSize);
    for (const Spectrum& block : blocks) folded.add(block);
    const Spectrum filter = roomFilter(folded.correlatedWith(_code.pilot()), 0);
    for (Spectrum& block : blocks) block = block.correlatedWith(filter);

    const auto reading = decode(_code, blocks, peak.strength);
    if (!reading) return std::nullopt;
    const std::int64_t lastBlock = blockOf(history.back().end() - 1 - peak.lag);
    // The peak fixes the lag only up to whole blocks. If the last block is 7 here and 3 to the
    // decoder, the lag grows by 4 blocks.
    return Alignment{reading->contentId, peak.lag + (lastBlock - reading->lastBlock) * kBlockSize};
}

}  // namespace mark
