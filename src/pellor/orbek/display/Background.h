#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The faint tiled floor behind most mini-games.
class Background : public StateGpu {
public:
    Background();

protected:
    /// Any tile over any area.
    Background(std::string_view sheet, std::string_view frame, double width, double height, double opacity);
};

}  // namespace vorlax
