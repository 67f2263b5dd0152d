#pragma once

#include <string>

namespace platform::measurement {

/// A random text, made once per installation and kept in the storage folder. The players are children, so it
/// owes nothing to the hardware or to an account. When it cannot be stored, each call gives a new one.
std::string deviceIdentifier();

}  // namespace platform::measurement
