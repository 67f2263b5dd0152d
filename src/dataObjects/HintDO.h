#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// One hint, shown between the levels of an episode.
struct HintDO {
    static HintDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<HintDO> fromObject(const Json& object);

    int id = 0;
    /// 0 for the general hints.
    int gameID = 0;
    /// A frame of the sheet "hints".
    std::string imgName;
    std::string text;
};

}  // namespace vorlax
