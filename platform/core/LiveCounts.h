#pragma once

#include <cstdint>

namespace platform {

/// How much is alive now. Coming back to a screen must bring every count back to where it was.
struct LiveCounts {
    std::int64_t nodes = 0;
    std::int64_t textures = 0;
    std::int64_t textureBytes = 0;
    std::int64_t tweens = 0;
    std::int64_t listeners = 0;
    std::int64_t bodies = 0;

    bool operator==(const LiveCounts&) const = default;
};

inline LiveCounts liveCounts;

}  // namespace platform
