#pragma once

#include <string>
#include <utility>

namespace vorlax {

/// The number with zeros in front, also of a minus sign, until it has at least `width` characters.
inline std::string PLRPadNumber(int number, int width) {
    std::string text = std::to_string(number);
    if (std::cmp_less(text.size(), width)) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace vorlax
