#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// A bar in a gold border, filled from the left.
class ProgressBar : public StateGpu {
public:
    /// `fraction` runs from 0 to 1.
    ProgressBar(double width, double height, Color color, double fraction);
};

}  // namespace vorlax
