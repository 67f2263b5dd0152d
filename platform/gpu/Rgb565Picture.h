#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Bitmap.h"

namespace platform {

/// An opaque picture in 16 bits a pixel: half the memory of a bitmap, for large pictures without transparency
/// such as backdrops. A plain value, usable on any thread.
struct Rgb565Picture {
    /// Drops alpha, with an ordered dither that keeps dark gradients from banding.
    static Rgb565Picture dithered(const Bitmap& bitmap);

    /// Hands the picture to the bound texture.
    void upload() const;

    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<std::uint16_t> pixels;
};

}  // namespace platform
