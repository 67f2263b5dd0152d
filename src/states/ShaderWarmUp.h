#pragma once

#include <cstddef>

#include "Engine.h"
#include "platform/gpu/GpuContext.h"

namespace vorlax {

/// Draws, once each, the kinds of drawing that the first picture of the menu is the first to use, so that the
/// GPU compiles their shaders while the logo waits and not in that picture.
///
/// It draws into the back buffer before the runtime clears it for the frame, so none of it shows.
class ShaderWarmUp {
public:
    /// Takes the next step in a frame that is drawn. True once every step is done.
    bool step(GpuContext& gpu);

private:
    std::size_t _next = 0;
};

}  // namespace vorlax
