#pragma once

#include "platform/measurement/Digest.h"

namespace vorlax::kestrix {

/// SHA-1 digests. A text counts as one byte per 16-bit unit, the low one: the services hold device ids that
/// were made that way.
class SHA1 {
public:
    /// 40 lower-case hexadecimal digits.
    static std::string hash(std::string_view s);
    static std::string hashBytes(std::string_view data);
    static std::string hashToBase64(std::string_view s);

    /// The latest digest computed.
    static inline platform::measurement::Digest digest{};
};

}  // namespace vorlax::kestrix
