#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// One line of the villain's.
struct VorlaxiDO {
    static VorlaxiDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<VorlaxiDO> fromObject(const Json& object);

    int id = 0;
    /// A frame of the sheet "vorlaxis".
    std::string imgName;
    /// The voice's name in `GameAudio`.
    std::string mp3;
    std::string text;
};

}  // namespace vorlax
