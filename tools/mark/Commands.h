#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace mark {

// Both take the keys from the application folder's settings, and throw `std::runtime_error` with a line for
// the user.

/// Marks the recording `source`, whose first sample is at programme time `start`, as `target`.
void embed(const std::string& appFolder, const std::string& source, const std::string& target,
           std::int64_t contentId, double start);

/// Plays a recording to the game's detector and writes a line for each status event.
void detect(const std::string& appFolder, const std::string& source, std::ostream& out);

}  // namespace mark
