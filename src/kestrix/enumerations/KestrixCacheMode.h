#pragma once

#include "kestrix/enumerations/EnumText.h"

namespace vorlax::kestrix {

/// What is kept back: only what cannot be sent, everything, or everything outside a playback.
enum class KestrixCacheMode { OFFLINE, ALL, NON_AV };

inline std::string toString(KestrixCacheMode value) {
    return textOf(value, {"offline", "all", "non-av"});
}

/// The member with exactly that text. Throws `std::invalid_argument` when there is none.
KestrixCacheMode fromString(const OptionalText& text);

}  // namespace vorlax::kestrix
