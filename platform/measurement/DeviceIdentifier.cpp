/*
 * Gives the installation's identifier from a file, or makes one and stores it. The new identifier
 * is drawn before the file is looked at, because its length is also the measure for the stored
 * one.
 */
#include "platform/measurement/DeviceIdentifier.h"

#include <algorithm>
#include <random>

#include "platform/core/Log.h"
#include "platform/measurement/Digest.h"
#include "platform/runtime/Files.h"

namespace platform::measurement {
namespace {

constexpr std::string_view kFileName = "device-id";

/// Not from the game's random source, which is seeded: two installations must never share an identifier.
std::string newIdentifier() {
    std::random_device entropy;
    Digest bytes;
    // The cast keeps the low 8 bits of each draw; 20 bytes become 40 digits.
    std::ranges::generate(bytes, [&entropy] { return static_cast<std::uint8_t>(entropy()); });
    return toHex(bytes);
}

}  // namespace

std::string deviceIdentifier() {
    const std::string path = storagePath(kFileName);
    const std::string fresh = newIdentifier();
    try {
        if (pathExists(path)) {
            // A file cut short or left empty fails the length test and is overwritten below. The
            // characters themselves are not checked.
            if (std::string stored = readFile(path); stored.size() == fresh.size()) return stored;
        }
        writeFile(path, fresh);
    } catch (const std::exception& error) {
        trace("[ DeviceIdentifier ] ", error.what());
    }
    return fresh;
}

}  // namespace platform::measurement
