#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel opaque(Color color) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), 255};
    }
    bool operator==(const Pixel&) const = default;
};

/// A text that is part of a picture, kept so that what is on the screen can still be read and found.
struct DrawnText {
    std::string text;
    Rectangle bounds;
};

/// A picture in main memory, row by row from the top. A plain value, usable on any thread.
class Bitmap {
public:
    Bitmap() = default;
    /// Fractions of the size are dropped, and a side is at least 1. Throws on an absurd size.
    Bitmap(double width, double height, Pixel fill = {});

    /// Throws `std::runtime_error`, naming `fileName`, when the bytes are no PNG.
    static Bitmap decodePng(std::string_view bytes, std::string_view fileName);
    std::string encodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    bool isEmpty() const { return _pixels.empty(); }

    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }
    Pixel* row(int y) { return data() + static_cast<std::size_t>(y) * _width; }
    const Pixel* row(int y) const { return data() + static_cast<std::size_t>(y) * _width; }
    /// Transparent outside the picture.
    Pixel pixel(int x, int y) const;

    /// Replaces the pixels at `to` with `area` of `source`, clipped to both pictures.
    void copyPixels(const Bitmap& source, const Rectangle& area, Point to);
    /// Lays `source` over this picture at `to`, blending, with its texts.
    void draw(const Bitmap& source, Point to);
    /// Puts the picture on black.
    void makeOpaque();

    std::vector<DrawnText> texts;

private:
    template <class CombineRows>
    void combine(const Bitmap& source, const Rectangle& area, Point to, CombineRows combineRows);

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace platform
