/*
 * Hashes text or raw bytes with SHA-1; the text forms end in `hashBytes`, which leaves the raw
 * result in the shared `digest`.
 */
#include "kestrix/hashing/SHA1.h"

#include "kestrix/Utils.h"

namespace vorlax::kestrix {

std::string SHA1::hash(std::string_view s) {
    std::string lowBytes;
    for (const char16_t unit : Utils::toUtf16(s)) lowBytes += static_cast<char>(unit);
    return hashBytes(lowBytes);
}

std::string SHA1::hashBytes(std::string_view data) {
    digest = platform::measurement::sha1(data);
    return platform::measurement::toHex(digest);
}

std::string SHA1::hashToBase64(std::string_view s) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    hash(s);
    std::string text;
    for (std::size_t bit = 0; bit < digest.size() * 8; bit += 6) {
        const std::size_t at = bit / 8;
        // At bit 6 this joins bytes 0 and 1 and shifts by 4, giving bits 6 to 11. At bit 156 only
        // four bits remain, and zeros fill the digit.
        const unsigned twoBytes = digest[at] << 8 | (at + 1 < digest.size() ? digest[at + 1] : 0);
        text += kDigits[twoBytes >> (10 - bit % 8) & 0x3F];
    }
    // Twenty bytes are one short of a whole group.
    return text + "=";
}

}  // namespace vorlax::kestrix
