#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr double kSmallestShrunkSize = 4;
constexpr double kShrinkFactor = 0.97;
/// Lets a text fit a box that was made from its own measurements.
constexpr double kTolerance = 1e-6;

std::vector<std::vector<Glyph>> shapeParagraphs(const Font& font, std::string_view text) {
    std::vector<std::vector<Glyph>> paragraphs;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::string paragraph(text.substr(0, end));
        std::ranges::replace(paragraph, '\t', ' ');
        paragraphs.push_back(font.shape(paragraph));
        text.remove_prefix(std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size()));
    }
    return paragraphs;
}

/// The part of the spare room that goes before the text.
double roomBefore(HAlign align, double spare) {
    if (align == HAlign::Center) return spare / 2;
    return align == HAlign::Right ? spare : 0;
}

double roomBefore(VAlign align, double spare) {
    if (align == VAlign::Center) return spare / 2;
    return align == VAlign::Bottom ? spare : 0;
}

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view text, const TextFormat& format,
                       const Rectangle& box)
    : _paragraphs(shapeParagraphs(font, text)), _size(format.size > 0 ? format.size : 0) {
    const auto lineStep = [&] { return font.lineHeight() * _size + format.leading; };
    for (;; _size *= kShrinkFactor) {
        breakLines(format.wordWrap ? box.width : std::numeric_limits<double>::infinity());
        _bounds.height =
            _lines.empty() ? 0 : static_cast<double>(_lines.size()) * lineStep() - format.leading;
        const bool fits = !_splitsAWord && _bounds.width <= box.width + kTolerance &&
                          _bounds.height <= box.height + kTolerance;
        if (fits || !format.shrinkToFit || _size <= kSmallestShrunkSize || std::isinf(_size)) break;
    }

    const auto leftFor = [&](double width) { return box.x + roomBefore(format.hAlign, box.width - width); };
    _bounds.x = leftFor(_bounds.width);
    _bounds.y = box.y + roomBefore(format.vAlign, box.height - _bounds.height);
    double baseline = _bounds.y + font.ascent() * _size;
    for (Line& line : _lines) {
        line.pen = {leftFor(line.width), baseline};
        baseline += lineStep();
    }
}

void TextLayout::breakLines(double maxWidth) {
    _lines.clear();
    _bounds.width = 0;
    _splitsAWord = false;
    for (std::span<const Glyph> rest : _paragraphs) {
        do {
            std::size_t length = lineLength(rest, maxWidth);
            const std::span<const Glyph> next = rest.subspan(length);
            while (length > 0 && rest[length - 1].character == ' ') --length;

            Line& line = _lines.emplace_back(Line{.glyphs = rest.first(length)});
            for (const Glyph& glyph : line.glyphs) line.width += glyph.advance * _size;
            _bounds.width = std::max(_bounds.width, line.width);
            rest = next;
        } while (!rest.empty());
    }
}

/// How many glyphs go on the next line: whole words with the spaces after them, or else part of one long
/// word.
std::size_t TextLayout::lineLength(std::span<const Glyph> glyphs, double maxWidth) {
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char character = glyphs[i].character;
        width += glyphs[i].advance * _size;
        if (i > 0 && character != ' ' && width > maxWidth + kTolerance) {
            if (lastBreak > 0) return lastBreak;
            _splitsAWord = true;
            return i;
        }
        // A hyphen that starts a word is a minus sign.
        const bool joinsWords = character == '-' && i > lastBreak;
        if (character == ' ' || joinsWords) lastBreak = i + 1;
    }
    return glyphs.size();
}

}  // namespace platform
