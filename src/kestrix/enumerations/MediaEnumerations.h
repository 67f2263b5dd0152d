/*
 * Defines the enumerations that describe media and turns them into text through textOf. Texts are
 * matched by position, so reordering members without their texts would silently change what is
 * reported. A member with no text makes textOf throw.
 */
#pragma once

#include "kestrix/enumerations/EnumText.h"

namespace vorlax::kestrix {

enum class ConsumptionMode { ON_DEMAND, LIVE };

inline std::string toString(ConsumptionMode value) {
    return textOf(value, {"on-demand", "live"});
}

enum class MediaAvType { AUDIO, VIDEO };

inline std::string toString(MediaAvType value) {
    return textOf(value, {"audio", "video"});
}

enum class MediaForm { SHORT, LONG };

inline std::string toString(MediaForm value) {
    return textOf(value, {"short", "long"});
}

/// Its texts are those of `MediaForm`, odd as that is: the services go by them.
enum class MediaRetrievalType { STREAM, DOWNLOAD };

inline std::string toString(MediaRetrievalType value) {
    return textOf(value, {"short", "long"});
}

enum class MediaScheduleMode { ON, OFF };

inline std::string toString(MediaScheduleMode value) {
    return textOf(value, {"on", "off"});
}

enum class KarvsType { CLIP, EPISODE };

inline std::string toString(KarvsType value) {
    return textOf(value, {"clip", "episode"});
}

// Lets an unset value stay unset instead of gaining a default text. A set value goes to the
// overload for its own enumeration, so a new one needs such an overload to be used here.
template <class Enum>
OptionalText toString(const std::optional<Enum>& value) {
    return value ? OptionalText(toString(*value)) : std::nullopt;
}

}  // namespace vorlax::kestrix
