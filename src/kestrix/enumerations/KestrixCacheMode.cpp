/*
 * Reads a cache mode by comparing the text with what toString gives, so both directions share one
 * set of texts.
 */
#include "kestrix/enumerations/KestrixCacheMode.h"

namespace vorlax::kestrix {

KestrixCacheMode fromString(const OptionalText& text) {
    using enum KestrixCacheMode;
    if (!text) throw std::invalid_argument("Cannot map null to Enum type.");
    // A mode left out of this list could not be read back.
    for (const KestrixCacheMode mode : {OFFLINE, ALL, NON_AV}) {
        if (toString(mode) == *text) return mode;
    }
    throw std::invalid_argument("Provided string does not map to enum type.");
}

}  // namespace vorlax::kestrix
