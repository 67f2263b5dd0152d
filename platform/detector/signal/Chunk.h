#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "platform/detector/signal/Format.h"

namespace mark {

constexpr int kChunkSize = kBlockSize / 2;

/// A drift is how much faster the microphone's clock runs than the broadcaster's. Within one chunk it is
/// enough to undo the nearest of these.
constexpr std::array kCoarseDrifts{-200e-6, -100e-6, 0.0, 100e-6, 200e-6};

/// An index into `kCoarseDrifts`.
std::size_t nearestCoarseDrift(double drift);

/// Half a block of whitened sound: the step in which the listener works.
struct Chunk {
    Chunk(std::int64_t firstSample, std::vector<float> whitened);

    /// The number of samples heard before it.
    std::int64_t start;
    std::vector<float> samples;
    /// The samples with each of `kCoarseDrifts` undone, about the chunk's middle.
    std::array<std::vector<float>, kCoarseDrifts.size()> steadied;

    std::int64_t end() const { return start + kChunkSize; }
};

/// Consecutive chunks, the oldest first.
using History = std::deque<Chunk>;

/// Where a programme lies in the sound heard: sample n of the sound is sample n - lag of its mark.
struct Alignment {
    int contentId = 0;
    std::int64_t lag = 0;
};

/// A silent block with `samples` laid into it from `position` on, wrapping round its end.
std::vector<float> layIntoBlock(std::span<const float> samples, std::int64_t position);

}  // namespace mark
