#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// One power-up.
struct PowerupDO {
    /// The ids of more time and of less time.
    static constexpr int TIME_INC = 1;
    static constexpr int TIME_DEC = 2;

    static PowerupDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<PowerupDO> fromObject(const Json& object);

    int id = 0;
    /// The notice shown when it is chosen.
    std::string text;
};

}  // namespace vorlax
