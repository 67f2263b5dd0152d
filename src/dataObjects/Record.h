#pragma once

// What the header of a record needs. Records are built from XML elements and stored as JSON.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace vorlax {

using Json = nlohmann::json;

}  // namespace vorlax
