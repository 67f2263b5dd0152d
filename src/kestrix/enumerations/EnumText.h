#pragma once

#include <initializer_list>

#include "kestrix/Types.h"

namespace vorlax::kestrix {

/// The text of an enumeration's member, given the texts of all its members in their order.
template <class Enum>
std::string textOf(Enum member, std::initializer_list<const char*> texts) {
    const auto index = static_cast<std::size_t>(member);
    if (index >= texts.size()) throw IllegalOperationError("Instance creation of enum class not permitted.");
    return texts.begin()[index];
}

}  // namespace vorlax::kestrix
