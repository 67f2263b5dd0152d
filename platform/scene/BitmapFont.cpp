/*
 * Reads a bitmap font's table, keeps fonts under their names and lays text out with them. layOut()
 * decodes the text and tries sizes; for each, layOutAt() has breakLines() split the text and
 * layOutLine() place the glyphs, both in the font's own units, and then scales and aligns the
 * lines in the box. The registry is shared by the whole process and holds a reference to each font
 * until shutdown.
 */
#include "platform/scene/BitmapFont.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/core/Shutdown.h"
#include "platform/scene/TextureAtlas.h"

namespace platform {

namespace {

// Shrinking goes on only from sizes above this, in steps of 1, so the last size tried can lie
// below it: 4.5 is followed by 3.5.
constexpr double kMinFittedSize = 4;

std::map<std::string, Ref<BitmapFont>> registeredFonts;

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The leading ones tell a UTF-8 byte's role: none for ASCII, one for a continuation, more
        // for the first byte of a sequence.
        const int leadingOnes = std::countl_one(byte);
        // Drops the marker bits. For the bytes C3 A9 this leaves 3 and 0x29, which join as 3 << 6
        // | 0x29 = 0xE9.
        const char32_t bits = byte & (0x7F >> leadingOnes);
        const bool continues = leadingOnes == 1 && !characters.empty();
        if (continues) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters += bits;
        }
    }
    return characters;
}

// The share of the free space that goes before the text; the rest goes after it.
double shareBefore(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double shareBefore(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

}  // namespace

BitmapFont::BitmapFont(const Ref<Texture>& texture, pugi::xml_node table) {
    // The table counts in the texture's pixels: 42 at a texture scale of 2 is 21 points.
    const auto points = [&](pugi::xml_node element, const char* name) {
        return element.attribute(name).as_int() / texture->scale;
    };
    // Some exporters write the size as a negative number.
    _size = std::max(std::abs(points(table.child("info"), "size")), 1.0);
    _lineHeight = points(table.child("common"), "lineHeight");
    for (const pugi::xml_node glyph : table.child("chars").children("char")) {
        _glyphs[glyph.attribute("id").as_uint()] = {regionOf(texture, glyph),
                                                    {points(glyph, "xoffset"), points(glyph, "yoffset")},
                                                    points(glyph, "xadvance")};
    }
    for (const pugi::xml_node pair : table.child("kernings").children("kerning")) {
        _kernings[{pair.attribute("first").as_uint(), pair.attribute("second").as_uint()}] =
            points(pair, "amount");
    }
}

void BitmapFont::registerAs(const std::string& name, Ref<BitmapFont> font) {
    // Replaces a font already registered under the name, which may end the life of a pointer that
    // find() gave out.
    registeredFonts[name] = std::move(font);
    atShutdown([name] { registeredFonts.erase(name); });
}

const BitmapFont* BitmapFont::find(const std::string& name) {
    const auto found = registeredFonts.find(name);
    return found == registeredFonts.end() ? nullptr : found->second.get();
}

BitmapFont::Layout BitmapFont::layOut(std::string_view text, const TextFormat& format, double boxWidth,
                                      double boxHeight) const {
    const std::u32string characters = decodeUtf8(text);
    // Leaves only through the return: when the text fits, may not shrink, or has reached the
    // smallest size. In the last two cases the layout may be larger than the box.
    for (double size = format.size < 0 ? _size : format.size;; --size) {
        Layout layout = layOutAt(size, characters, format, {boxWidth, boxHeight});
        const bool fits = layout.bounds.width <= boxWidth && layout.bounds.height <= boxHeight;
        if (fits || !format.shrinkToFit || !(size > kMinFittedSize)) return layout;
    }
}

BitmapFont::Layout BitmapFont::layOutLine(std::u32string_view line) const {
    Layout layout;
    // The pen is the width itself, so the line's width is the sum of advances and kernings, not
    // the extent of the drawn glyphs. The height stays 0, as layOutAt() works it out from the
    // number of lines.
    double& pen = layout.bounds.width;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const auto found = _glyphs.find(character);
        // The previous character stays as it was, so the glyphs on either side of a missing one
        // are kerned as neighbours.
        if (found == _glyphs.end()) continue;
        if (const auto kerning = _kernings.find({previous, character}); kerning != _kernings.end())
            pen += kerning->second;
        const auto& [texture, offset, advance] = found->second;
        layout.glyphs.push_back(
            {texture.get(), {pen + offset.x, offset.y, texture->width(), texture->height()}});
        pen += advance;
        previous = character;
    }
    return layout;
}

std::vector<BitmapFont::Layout> BitmapFont::breakLines(std::u32string_view text, double maxWidth) const {
    // Both helpers hold the text by reference, and so follow it as the loop below cuts finished
    // lines off its front.
    const auto wordEnd = [&text](std::size_t from) {
        return std::min(text.find_first_of(U" \n", from), text.size());
    };
    const auto fits = [&](std::size_t length) {
        return layOutLine(text.substr(0, length)).bounds.width <= maxWidth;
    };
    std::vector<Layout> lines;
    while (!text.empty()) {
        // The first word is taken without a check, so one wider than the box gets a line of its
        // own and the loop always advances. Further words join while the whole line, measured
        // anew, still fits.
        std::size_t end = wordEnd(0);
        while (end < text.size() && text[end] == U' ' && fits(wordEnd(end + 1))) end = wordEnd(end + 1);
        lines.push_back(layOutLine(text.substr(0, end)));
        // Also removes the one space or newline that ended the line. So "a\n\nb" gives three
        // lines, the middle one empty, while a single newline at the end adds none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

BitmapFont::Layout BitmapFont::layOutAt(double size, std::u32string_view text, const TextFormat& format,
                                        Point box) const {
    // The constructor keeps the font's size at 1 or more, so this division is sound. Breaking
    // works in font units: at scale 0.5 a box 300 wide offers 600.
    const double scale = size / _size;
    const std::vector<Layout> lines =
        breakLines(text, format.wordWrap ? box.x / scale : std::numeric_limits<double>::infinity());
    const double pitch = _lineHeight * scale + format.leading;

    Layout layout;
    Rectangle& bounds = layout.bounds;
    // The last line has no leading after it: three lines of height 20 with leading 4 take 3 * 24 -
    // 4 = 68. Centred in a box 100 high they start at 16.
    bounds.height = pitch * static_cast<double>(lines.size()) - format.leading;
    bounds.y = (box.y - bounds.height) * shareBefore(format.vAlign);
    double top = bounds.y;
    for (const Layout& line : lines) {
        const double width = line.bounds.width * scale;
        // Each line is aligned by its own width, while the bounds take that of the widest.
        const Matrix place{scale, 0, 0, scale, (box.x - width) * shareBefore(format.hAlign), top};
        for (const PlacedGlyph& glyph : line.glyphs)
            layout.glyphs.push_back({glyph.texture, place.apply(glyph.area)});
        bounds.width = std::max(bounds.width, width);
        top += pitch;
    }
    bounds.x = (box.x - bounds.width) * shareBefore(format.hAlign);
    return layout;
}

}  // namespace platform
