/*
 * Converts doubles to 32-bit integers and to and from text, independently of the locale. Input
 * that cannot be converted gives 0 or NaN instead of an error.
 */
#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

template <class Number, class... Options>
double parseWhole(std::string_view text, Options... options) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, options...);
    // The whole text must be used up, so "12px" is NaN.
    const bool valid = result.ec == std::errc{} && result.ptr == end;
    return valid ? static_cast<double>(value) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

std::int32_t toInt32(double value) {
    constexpr double kWrap = 4294967296.0;
    if (!std::isfinite(value)) return 0;
    // Brings the value into the range of the 64-bit cast, which would otherwise be undefined.
    // Narrowing then keeps the low 32 bits: 2147483648 becomes -2147483648.
    if (std::abs(value) >= kWrap) value = std::fmod(value, kWrap);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

double toNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseWhole<std::uint64_t>(text.substr(2), 16);
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    return parseWhole<double>(text);
}

std::string toString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, which would print as "-0".
    if (value == 0) return "0";
    const bool ordinary = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    // The longest fixed text is a sign, "0.00000" and 17 digits, so 48 characters are enough.
    char text[48];
    const auto format = ordinary ? std::chars_format::fixed : std::chars_format::scientific;
    return {text, std::to_chars(text, text + sizeof text, value, format).ptr};
}

}  // namespace platform
