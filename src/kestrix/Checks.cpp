/*
 * Turns a failed check into an exception in debug mode and into a plain false otherwise, leaving
 * the caller to act on it.
 */
#include "kestrix/Checks.h"

namespace vorlax::kestrix {

bool Checks::argument(bool holds, std::string_view message, const OptionalText& value) const {
    if (!holds && _debug)
        throw std::invalid_argument(std::string(message) + " '" + value.value_or("null") + "'");
    return holds;
}

bool Checks::state(bool holds, std::string_view message) const {
    if (!holds && _debug) throw IllegalOperationError(std::string(message));
    return holds;
}

}  // namespace vorlax::kestrix
