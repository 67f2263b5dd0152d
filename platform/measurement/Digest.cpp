/*
 * Computes SHA-1 digests, and keyed ones on top of them. sha1() pads the message to whole blocks,
 * lets absorb() work them into the state in order, and then writes the state out as bytes.
 * hmacSha1() runs sha1() twice, with the key under a different mask each time. The functions share
 * no state beyond constants.
 */
#include "platform/measurement/Digest.h"

#include <bit>

namespace platform::measurement {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 5>;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;
constexpr std::size_t kRounds = 80;
constexpr State kInitialState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

/// The round's function of three words, plus its constant.
Word mix(std::size_t round, Word b, Word c, Word d) {
    // Each bit of `b` picks the bit of `c` where it is set and that of `d` where it is not. Rounds
    // 40 to 59 take the majority of the three instead.
    if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999;
    if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
    if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    return (b ^ c ^ d) + 0xCA62C1D6;
}

void absorb(State& state, std::string_view block) {
    // The first 16 words are the block, high byte first: "abc" and the padding byte give
    // 0x61626380. The cast to unsigned matters where char is signed, as a byte from 0x80 up would
    // otherwise spread ones over the word. The other 64 words derive from earlier ones.
    std::array<Word, kRounds> words{};
    for (std::size_t i = 0; i < kBlockBytes; ++i)
        words[i / 4] = words[i / 4] << 8 | static_cast<std::uint8_t>(block[i]);
    for (std::size_t i = kBlockBytes / 4; i < kRounds; ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    State working = state;
    for (std::size_t round = 0; round < kRounds; ++round) {
        // This binds to a copy, so the assignment below can read the old values while it replaces
        // them.
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + mix(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += working[i];
}

// The marker byte and the zeros run to 8 bytes short of a block, and the length in bits fills
// those, high byte first. A 3-byte message gets 52 zeros and makes 64 bytes; one of 56 bytes no
// longer fits and grows to 128.
std::string padded(std::string_view bytes) {
    std::string message(bytes);
    message += '\x80';
    while (message.size() % kBlockBytes != kBlockBytes - kLengthBytes) message += '\0';
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>(bits >> shift);
    return message;
}

std::string toBytes(const Digest& digest) {
    return {digest.begin(), digest.end()};
}

std::string masked(std::string key, char mask) {
    // Shorter keys are filled up with zeros. A longer one would be cut here, so hmacSha1() hashes
    // it down to 20 bytes first.
    key.resize(kBlockBytes);
    for (char& byte : key) byte ^= mask;
    return key;
}

}  // namespace

Digest sha1(std::string_view bytes) {
    const std::string message = padded(bytes);
    State state = kInitialState;
    for (std::size_t at = 0; at < message.size(); at += kBlockBytes)
        absorb(state, std::string_view(message).substr(at, kBlockBytes));

    Digest digest;
    // Byte 5, for example, is in word 1, shifted down by 16.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

Digest hmacSha1(std::string_view key, std::string_view message) {
    constexpr char kInnerMask = 0x36;
    constexpr char kOuterMask = 0x5C;
    const std::string shortKey = key.size() > kBlockBytes ? toBytes(sha1(key)) : std::string(key);
    const Digest inner = sha1(masked(shortKey, kInnerMask).append(message));
    return sha1(masked(shortKey, kOuterMask) + toBytes(inner));
}

std::string toHex(const Digest& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return hex;
}

}  // namespace platform::measurement
