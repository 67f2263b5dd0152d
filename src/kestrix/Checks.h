#pragma once

#include <string_view>

#include "kestrix/Types.h"

namespace vorlax::kestrix {

/// The library's one way with a caller's mistake: in debug mode it throws, and otherwise the caller of the
/// check drops the call or carries on with a default.
class Checks {
public:
    explicit Checks(bool debug = false) : _debug(debug) {}

    bool isDebug() const { return _debug; }

    /// Gives `holds`. The `std::invalid_argument` of debug mode is the message, then the value in quotes.
    bool argument(bool holds, std::string_view message, const OptionalText& value) const;
    /// Gives `holds`. The error of debug mode is an `IllegalOperationError`.
    bool state(bool holds, std::string_view message) const;

private:
    bool _debug;
};

}  // namespace vorlax::kestrix
