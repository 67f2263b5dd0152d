/*
 * Derives the shared text sizes from one font size, and a short lower-case tag from the system's
 * name.
 */
#include "pellor/core/PLRGlobals.h"

#include <cctype>

#include "platform/core/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace vorlax {

using namespace platform;

// A font of size 40 gives -40, 32, 24 and 16.
void PLRGlobals::setFontSizes(double fontSize) {
    FONT_SIZE_LARGE = toInt32(-fontSize);
    FONT_SIZE_MEDIUM = toInt32(0.8 * fontSize);
    FONT_SIZE_SMALL = toInt32(0.6 * fontSize);
    FONT_SIZE_VERY_SMALL = toInt32(0.4 * fontSize);
}

std::string PLRGlobals::OS() {
    std::string tag = Runtime::current().device().system.substr(0, 3);
    // The cast to `unsigned char` matters because `tolower` is undefined for negative values other
    // than EOF.
    for (char& letter : tag) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return tag;
}

}  // namespace vorlax
