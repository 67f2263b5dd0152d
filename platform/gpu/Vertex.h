#pragma once

#include <array>

#include "platform/core/Bitmap.h"

namespace platform {

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Pixel color = Pixel::opaque(0xFFFFFF);
};

/// Top left, top right, bottom left, bottom right.
using QuadVertices = std::array<Vertex, 4>;

/// A white rectangle that shows a whole texture.
inline QuadVertices quadOver(const Rectangle& area) {
    const auto left = static_cast<float>(area.left()), right = static_cast<float>(area.right());
    const auto top = static_cast<float>(area.top()), bottom = static_cast<float>(area.bottom());
    return {{{left, top, 0, 0}, {right, top, 1, 0}, {left, bottom, 0, 1}, {right, bottom, 1, 1}}};
}

/// Turns 0 to 1 into 0 to 255. Values beyond are clamped and NaN gives 0.
inline std::uint8_t toByte(double share) {
    // Never negative where it rounds, and lround would be a call for every sprite.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return share >= 1 ? 255 : share > 0 ? static_cast<std::uint8_t>(share * 255 + 0.5) : 0;
}

inline Pixel faded(Pixel color, double alpha) {
    if (alpha >= 1) return color;
    const int factor = toByte(alpha);
    const auto scaled = [factor](int channel) {
        return static_cast<std::uint8_t>((channel * factor + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(color.a)};
}

}  // namespace platform
