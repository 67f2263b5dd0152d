#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
class DisplayObject;
}

namespace vorlax::kestrix {

using Labels = std::map<std::string, std::string>;
using Config = std::map<std::string, std::string>;
using OptionalText = std::optional<std::string>;

/// The display object that the client was given: the application's stage.
using Context = platform::DisplayObject;

/// A call that is wrong at this moment, or for this object.
class IllegalOperationError : public std::logic_error {
public:
    explicit IllegalOperationError(const std::string& message = "") : std::logic_error(message) {}
};

}  // namespace vorlax::kestrix
