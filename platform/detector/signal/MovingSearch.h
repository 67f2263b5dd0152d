#pragma once

#include <optional>

#include "platform/detector/signal/Chunk.h"
#include "platform/detector/signal/Code.h"

namespace mark {

/// Looks for the mark as a phone in a child's hand hears it. The echoes then change too fast to be of use,
/// so it follows the wandering peak of the direct sound from chunk to chunk, by dynamic programming.
class MovingSearch {
public:
    explicit MovingSearch(const Code& code);

    /// Adds a chunk's correlation with the pilot, given once for each of `kCoarseDrifts`.
    void add(std::span<const Spectrum> correlations);
    /// `history` ends with the chunk added last.
    std::optional<Alignment> find(const History& history) const;

private:
    /// How the best path that reaches a tap of the envelope in some chunk got there.
    struct Step {
        std::int8_t fromTap = 0;
        std::uint8_t coarseDrift = 0;
    };

    const Code& _code;
    std::vector<float> _pathScores;
    std::deque<std::vector<Step>> _steps;
};

}  // namespace mark
