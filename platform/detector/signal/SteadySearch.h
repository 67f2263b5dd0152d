#pragma once

#include <optional>

#include "platform/detector/signal/Chunk.h"
#include "platform/detector/signal/Code.h"
#include "platform/detector/signal/DriftBank.h"

namespace mark {

/// Looks for the mark as a microphone at rest hears it. The room then stays the same, so the pilot measures
/// its echoes and they add to the signal instead of the noise.
class SteadySearch {
public:
    explicit SteadySearch(const Code& code) : _code(code) {}

    /// Adds a chunk's correlation with the pilot, given once for each of `kCoarseDrifts`.
    void add(std::span<const Spectrum> correlations) { _bank.add(correlations); }
    /// `history` ends with the chunk added last.
    std::optional<Alignment> find(const History& history) const;

private:
    const Code& _code;
    DriftBank _bank{kBlockSize};
};

}  // namespace mark
