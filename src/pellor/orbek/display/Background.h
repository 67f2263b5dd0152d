#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The faint tiled floor behind most mini-games.
class Background : public StateGpu {
public:
    Background();
};

}  // namespace vorlax
