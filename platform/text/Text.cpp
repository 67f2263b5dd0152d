#include "platform/text/Text.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/core/Numbers.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

struct NamedFont {
    std::string name;
    std::unique_ptr<Font> font;
};

/// Guards the list and the fonts in it, whose glyph caches change as they draw.
std::mutex fontsMutex;
std::vector<NamedFont> fonts;

Font& fontNamed(std::string_view name) {
    if (fonts.empty()) throw std::logic_error("Text is used before any font is registered");
    const auto found = std::ranges::find(fonts, name, &NamedFont::name);
    return *(found == fonts.end() ? fonts.front() : *found).font;
}

Pixel mix(Pixel under, Pixel ink, int coverage) {
    const auto channel = [coverage](int from, int to) {
        return static_cast<std::uint8_t>((from * (255 - coverage) + to * coverage + 127) / 255);
    };
    return {channel(under.r, ink.r), channel(under.g, ink.g), channel(under.b, ink.b),
            channel(under.a, ink.a)};
}

void stamp(Bitmap& bitmap, const GlyphMask& mask, int penX, int penY, Pixel ink) {
    const int left = penX + mask.left;
    const int top = penY + mask.top;
    const int right = std::min(left + mask.width, bitmap.width());
    const int bottom = std::min(top + mask.height, bitmap.height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        Pixel* row = bitmap.row(y);
        const std::uint8_t* coverage =
            mask.coverage.data() + static_cast<std::ptrdiff_t>(y - top) * mask.width;
        for (int x = std::max(left, 0); x < right; ++x) row[x] = mix(row[x], ink, coverage[x - left]);
    }
}

void drawLine(Bitmap& bitmap, Font& font, const TextLayout::Line& line, double size, Pixel ink) {
    Point pen = line.pen;
    for (const Glyph& glyph : line.glyphs) {
        const Point place = pen + glyph.offset * size;
        pen.x += glyph.advance * size;
        if (!bitmap.rect().inflated(2 * size, 2 * size).contains(place)) continue;
        const double column = std::floor(place.x);
        const int subpixel = toInt32((place.x - column) * Font::kSubpixels);
        // A baseline on a whole pixel keeps the letters' feet sharp.
        stamp(bitmap, font.mask(glyph.id, size, subpixel), toInt32(column), toInt32(std::round(place.y)),
              ink);
    }
}

}  // namespace

void registerFont(std::string_view name, const std::string& path) {
    auto font = std::make_unique<Font>(path);
    const std::scoped_lock lock(fontsMutex);
    if (const auto known = std::ranges::find(fonts, name, &NamedFont::name); known != fonts.end()) {
        known->font = std::move(font);
    } else {
        fonts.push_back({std::string(name), std::move(font)});
    }
}

Rectangle measureText(std::string_view text, const TextFormat& format, double boxWidth, double boxHeight) {
    const std::scoped_lock lock(fontsMutex);
    return TextLayout(fontNamed(format.font), text, format, {0, 0, boxWidth, boxHeight}).bounds();
}

Rectangle drawText(Bitmap& bitmap, std::string_view text, const TextFormat& format, const Rectangle& box) {
    const std::scoped_lock lock(fontsMutex);
    Font& font = fontNamed(format.font);
    const TextLayout layout(font, text, format, box);
    for (const TextLayout::Line& line : layout.lines()) {
        drawLine(bitmap, font, line, layout.size(), Pixel::opaque(format.color));
    }
    if (!text.empty()) bitmap.texts.push_back({std::string(text), layout.bounds()});
    return layout.bounds();
}

}  // namespace platform
