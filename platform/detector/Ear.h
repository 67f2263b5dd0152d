#pragma once

#include <vector>

#include "platform/detector/signal/Fix.h"

namespace mark {

/// Where the detector's fixes come from. It exists from the start of detection to its stop.
class Ear {
public:
    struct Hearing {
        /// The fixes since the last call, the oldest first.
        std::vector<Fix> fixes;
        /// The present, on the clock of the fixes.
        double now = 0;
    };

    virtual ~Ear() = default;

    /// Called once a frame.
    virtual Hearing listen() = 0;
};

}  // namespace mark
