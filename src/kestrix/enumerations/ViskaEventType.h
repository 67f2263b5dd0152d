#pragma once

#include "kestrix/enumerations/EnumText.h"

namespace vorlax::kestrix {

/// Its text is the event code on the wire.
enum class ViskaEventType {
    VIEW,
    ERROR,
    EXIT,
    USER_ACTION,
    APP_FOREGROUNDED,
    APP_BACKGROUNDED,
    AV_USER_ACTION,
    AV_PLAY,
    AV_PAUSE,
    AV_BUFFER,
    AV_END,
    AV_FAST_FORWARD,
    AV_REWIND,
    AV_SEEK
};

inline std::string toString(ViskaEventType value) {
    return textOf(value, {"PL", "ERR", "EXIT", "UA", "FG", "BG", "AVUA", "AVPL", "AVPS", "AVBF", "AVEN",
                          "AVFF", "AVRW", "AVSK"});
}

}  // namespace vorlax::kestrix
