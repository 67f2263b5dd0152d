#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The end piece of a game strip: two claws, joined by a bar when the strip is wider than both.
class Pincer : public StateGpu {
public:
    /// `texture` is the left claw. An inverted pincer is upside down, and centred on its y.
    Pincer(const Ref<Texture>& texture, double maxWidth, Color color, bool invertY = false);
};

}  // namespace vorlax
