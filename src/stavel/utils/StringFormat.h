#pragma once

#include <string>
#include <string_view>

namespace vorlax {

struct StringFormat {
    /// The last segment of a path, up to its first dot.
    static std::string filename(std::string_view path) {
        const std::string_view segment = path.substr(path.rfind('/') + 1);
        return std::string(segment.substr(0, segment.find('.')));
    }

    /// Changes the letters A to Z only.
    static std::string lowerCase(std::string text) {
        for (char& letter : text) {
            if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
        }
        return text;
    }
};

}  // namespace vorlax
