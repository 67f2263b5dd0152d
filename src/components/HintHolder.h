#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

struct HintDO;

/// One hint as a card: its picture on the left and its text on the right. The sheet "hints" has to be loaded.
class HintHolder : public StateGpu {
public:
    /// Only the size of `rect` counts; the caller places the card.
    HintHolder(const Rectangle& rect, const HintDO& hintDO);
};

}  // namespace vorlax
