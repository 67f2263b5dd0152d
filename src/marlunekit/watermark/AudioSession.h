#pragma once

#include <string_view>

namespace vorlax {

/// The categories that `MarluneWatermark::setAudioSession` passes on.
struct AudioSession {
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view PLAY_AND_RECORD = "PlayAndRecord";
    static constexpr std::string_view PLAYBACK = "Playback";
    static constexpr std::string_view RECORD = "Record";
    static constexpr std::string_view AMBIENT = "Ambient";
};

}  // namespace vorlax
