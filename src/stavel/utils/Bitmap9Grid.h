#pragma once

#include <optional>

#include "platform/vector/Clip.h"
#include "platform/vector/NineSlice.h"
#include "platform/vector/Shape.h"

namespace vorlax {
using namespace platform;

/// Turns drawings into nine-slice pictures, which keep their corners at any size.
struct Bitmap9Grid {
    /// Without a grid, only one row and one column in the middle stretch.
    static classic::NineSlice slice(const classic::Drawable& clip, std::optional<Rectangle> grid = {});
    static classic::NineSlice sliceShape(const classic::Shape& shape, std::optional<Rectangle> grid = {});
    /// For a symbol whose child 0 is the art and whose child 1 marks the grid. The corners take its scale.
    static classic::NineSlice sliceMarked(const classic::Clip& symbol);
};

}  // namespace vorlax
