#pragma once

#include <string>
#include <string_view>

#include "platform/core/Bitmap.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    /// A name given to `registerFont`; any other name means the font registered first.
    std::string font;
    double size = 12;
    Color color = 0x000000;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    /// Lowers the size until the text fits its box.
    bool shrinkToFit = false;
    /// Extra pixels between lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// Makes a font file usable under a name. Throws, naming the file, when it is no font.
void registerFont(std::string_view name, const std::string& path);

/// Where the UTF-8 text comes to lie in a box of the given size. It may overflow the box.
Rectangle measureText(std::string_view text, const TextFormat& format, double boxWidth, double boxHeight);

/// Draws the text into `box` of the bitmap, notes it in the bitmap's `texts` and returns where it lies.
Rectangle drawText(Bitmap& bitmap, std::string_view text, const TextFormat& format, const Rectangle& box);

}  // namespace platform
