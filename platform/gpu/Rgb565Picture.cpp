/*
 * Packs a bitmap into 16-bit pixels with ordered dithering and uploads the result as an RGB565
 * texture. The packing needs no GL; only `upload` does, and it fills whichever texture is bound.
 */
#include "platform/gpu/Rgb565Picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// A 4x4 Bayer matrix, in sixteenths of a step.
constexpr std::array<int, 16> kThresholds = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// With 5 bits a step is 8: the value 100 gives 100 >> 3 = 12 at threshold 0, but 104 >> 3 = 13 at
// threshold 8, so half the pixels round up. Without the limit of 255, white would overflow into
// the neighbouring channel.
int reduced(std::uint8_t value, int bits, int threshold) {
    const int step = 256 >> bits;
    return std::min(255, value + threshold * step / 16) >> (8 - bits);
}

}  // namespace

Rgb565Picture Rgb565Picture::dithered(const Bitmap& bitmap) {
    Rgb565Picture picture{bitmap.width(), bitmap.height(), {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::uint16_t* into = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* from = bitmap.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const int threshold = kThresholds[(y & 3) * 4 + (x & 3)];
            *into++ = static_cast<std::uint16_t>(reduced(from[x].r, 5, threshold) << 11 |
                                                 reduced(from[x].g, 6, threshold) << 5 |
                                                 reduced(from[x].b, 5, threshold));
        }
    }
    return picture;
}

void Rgb565Picture::upload() const {
    // Rows of an odd width end half-way through a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                 pixels.data());
    // The alignment belongs to the context, not the texture, so GL's default is put back for other
    // uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace platform
