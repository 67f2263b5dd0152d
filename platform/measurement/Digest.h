#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::measurement {

using Digest = std::array<std::uint8_t, 20>;

/// SHA-1, as FIPS 180 defines it.
Digest sha1(std::string_view bytes);
/// HMAC (RFC 2104) over SHA-1, which shows that the sender knows `key` without giving it away.
Digest hmacSha1(std::string_view key, std::string_view message);
/// 40 lower-case hexadecimal digits.
std::string toHex(const Digest& digest);

}  // namespace platform::measurement
