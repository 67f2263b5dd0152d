#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/TypeName.h"

namespace vorlax {

/// A class's short name: `removeClassPrefix(typeid(MainMenu))` is "MainMenu".
inline std::string removeClassPrefix(const std::type_info& type) {
    const std::string name = platform::qualifiedName(type);
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace vorlax
