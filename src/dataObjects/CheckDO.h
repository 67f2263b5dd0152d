#pragma once

#include <string_view>

namespace vorlax {

/// One thing to check when the show cannot be heard.
struct CheckDO {
    /// A frame of the sheet "common".
    const std::string_view iconTexString;
    const std::string_view text;
};

}  // namespace vorlax
