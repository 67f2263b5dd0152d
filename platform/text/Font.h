#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {

/// A glyph of a shaped paragraph. Lengths are in ems, so one shaping serves every size.
struct Glyph {
    std::uint32_t id = 0;
    double advance = 0;
    Point offset;
    /// The first byte of the text that it stands for.
    char character = 0;
};

/// How much of each pixel a glyph covers. `left` and `top` place it relative to the pen on the baseline.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file: shapes text and draws glyphs. One thread at a time.
class Font {
public:
    /// Glyphs are drawn at this many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kSubpixels = 4;

    explicit Font(const std::string& path);
    ~Font();

    /// In ems.
    double ascent() const;
    double lineHeight() const;

    std::vector<Glyph> shape(std::string_view paragraph) const;
    /// Valid until the next call.
    const GlyphMask& mask(std::uint32_t glyph, double size, int subpixel);

private:
    struct Handles;

    GlyphMask rasterise(std::uint32_t glyph, int size64ths, int subpixel);

    std::unique_ptr<Handles> _handles;
    std::map<std::tuple<std::uint32_t, int, int>, GlyphMask> _masks;
    std::size_t _maskBytes = 0;
};

}  // namespace platform
