#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace vorlax {

/// One line of a script: words between spaces, and texts between double quotes. "#" starts a comment.
/// Whatever is malformed throws `std::runtime_error`.
class Command {
public:
    explicit Command(std::string_view line);

    bool isEmpty() const { return _words.empty(); }
    const std::string& name() const { return _words.front().text; }

    // Arguments count from 0.

    std::size_t argumentCount() const { return _words.size() - 1; }
    const std::string& text(std::size_t index) const { return _words.at(index + 1).text; }
    bool isQuoted(std::size_t index) const { return _words.at(index + 1).isQuoted; }
    double number(std::size_t index) const;
    double seconds(std::size_t index) const;
    /// "on" or "off".
    bool isOn(std::size_t index) const;
    /// The first two arguments.
    platform::Point point() const { return {number(0), number(1)}; }

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    std::vector<Word> _words;
};

}  // namespace vorlax
