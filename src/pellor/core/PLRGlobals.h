#pragma once

#include <string>

namespace vorlax {

struct PLRGlobals {
    /// The name under which the core set's bitmap font is registered.
    static constexpr const char* FONT = "PLRFontMedium";

    /// 0 until the font is registered. The large size is negative, which draws the glyphs at their own size.
    static inline int FONT_SIZE_LARGE = 0;
    static inline int FONT_SIZE_MEDIUM = 0;
    static inline int FONT_SIZE_SMALL = 0;
    static inline int FONT_SIZE_VERY_SMALL = 0;

    /// Derives the four sizes from the font's own.
    static void setFontSizes(double fontSize);
    /// The platform's three-letter tag, such as "lin".
    static std::string OS();
};

}  // namespace vorlax
