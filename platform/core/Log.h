#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Numbers.h"

namespace platform {

/// Joins texts and numbers: `concat("Level ", 3)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>) {
            text += toString(static_cast<double>(piece));
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

/// Where diagnostic lines and errors go: stderr, unless a sink is set. Usable on any thread.
class Log {
public:
    enum class Level { Trace, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    static void setVerbose(bool verbose);
    static bool isVerbose();
    static void setSink(Sink sink);
    static void write(Level level, std::string_view line);
};

/// A diagnostic line, written only with --verbose.
template <class... Pieces>
void trace(const Pieces&... pieces) {
    if (Log::isVerbose()) Log::write(Log::Level::Trace, concat(pieces...));
}

/// One line about something that went wrong; always written.
template <class... Pieces>
void logError(const Pieces&... pieces) {
    Log::write(Log::Level::Error, concat(pieces...));
}

}  // namespace platform
