#pragma once

#include <cstdint>

/// The audio watermark; docs/watermark.md describes it.
namespace mark {

/// The mark is defined, and heard, at this many samples a second.
constexpr int kSampleRate = 16000;
/// The period of the pilot. Each block carries one cyclic shift of the data sequence.
constexpr int kBlockSize = 16384;
constexpr int kBlockCount = 4096;
constexpr int kContentIdCount = 256;
constexpr int kLowestHz = 500;
constexpr int kHighestHz = 7000;
constexpr double kLongestProgrammeSeconds = 1.0 * kBlockCount * kBlockSize / kSampleRate;

/// A mark made with one pair of keys is noise to a listener with another.
struct Keys {
    std::uint32_t payloadID = 0;
    std::uint32_t timestampKey = 0;
};

/// The remainder of `value`, never negative.
constexpr int wrap(std::int64_t value, int period) {
    return static_cast<int>((value % period + period) % period);
}

/// The block that holds sample `position` of the mark; negative before its beginning.
constexpr std::int64_t blockOf(std::int64_t position) {
    return (position - wrap(position, kBlockSize)) / kBlockSize;
}

}  // namespace mark
