#pragma once

#include "tools/packer/Sources.h"

#include <cstdint>

namespace packer {

/// The longest side that every GPU we run on accepts for a texture.
constexpr int kMaxSide = 4096;

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, row by row.
struct Picture {
    Picture(int width, int height);

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

/// Makes this the only font that text in drawings can get, whatever the machine has installed.
void useOnlyFont(const Path& font);

/// Draws at the size of the drawing's root. A drawing that leaves every pixel clear is a fault.
Picture render(const Drawing& drawing);

void writePng(const Picture& picture, const Path& file);

}  // namespace packer
