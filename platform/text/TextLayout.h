#pragma once

#include <span>

#include "platform/text/Font.h"
#include "platform/text/Text.h"

namespace platform {

/// A text broken into lines and placed in a box.
class TextLayout {
public:
    struct Line {
        std::span<const Glyph> glyphs;
        double width = 0;
        /// The start of its baseline.
        Point pen;
    };

    TextLayout(const Font& font, std::string_view text, const TextFormat& format, const Rectangle& box);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// The format's size, or less if the text had to shrink.
    double size() const { return _size; }
    const std::vector<Line>& lines() const { return _lines; }
    const Rectangle& bounds() const { return _bounds; }

private:
    void breakLines(double maxWidth);
    std::size_t lineLength(std::span<const Glyph> glyphs, double maxWidth);

    std::vector<std::vector<Glyph>> _paragraphs;
    std::vector<Line> _lines;
    Rectangle _bounds;
    double _size;
    bool _splitsAWord = false;
};

}  // namespace platform
