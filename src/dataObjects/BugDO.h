#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// One collectable bug, which is collected by playing its game at its difficulty.
struct BugDO {
    static BugDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<BugDO> fromObject(const Json& object);

    std::string img;
    int id = 0;
    int gameID = 0;
    int difficulty = 0;
};

}  // namespace vorlax
