#pragma once

#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

namespace platform {

inline constexpr double kPi = std::numbers::pi;

/// Truncates towards zero. NaN and the infinities give 0, and large values wrap.
std::int32_t toInt32(double value);

/// The integer half that all centring uses: `toInt32(value) >> 1`.
inline std::int32_t half(double value) {
    return toInt32(value) >> 1;
}

/// The offset that centres `inner` in `outer`, by integer halves.
inline std::int32_t centred(double outer, double inner) {
    return half(outer) - half(inner);
}

constexpr double toRadians(double degrees) {
    return degrees * kPi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / kPi;
}

/// Reads a decimal or "0x" number between optional spaces. Empty text gives 0, anything else NaN.
double toNumber(std::string_view text);

/// The shortest decimal text that reads back as `value`: "3", "0.1", "NaN".
std::string toString(double value);

}  // namespace platform
