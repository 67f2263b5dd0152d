#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// The name of a class with its namespaces, such as "vorlax::MainMenu".
std::string qualifiedName(const std::type_info& type);

}  // namespace platform
