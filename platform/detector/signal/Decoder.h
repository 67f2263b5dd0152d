#pragma once

#include <optional>

#include "platform/detector/signal/Code.h"

namespace mark {

struct Reading {
    int contentId = 0;
    /// The number, within the programme, of the last block read.
    int lastBlock = 0;
};

/// Finds the one place in the code's table that fits a run of consecutive blocks, or nothing while there is
/// doubt. The blocks are aligned with the mark, filtered, and scaled by how much they are to count.
/// `pilotStrength` is the evidence that there is a mark at all, as in `DriftBank::Peak`.
std::optional<Reading> decode(const Code& code, std::span<const Spectrum> blocks, float pilotStrength);

}  // namespace mark
