/*
 * Compares sha1() and hmacSha1(), written out as hex, with published test vectors.
 */
#include <gtest/gtest.h>

#include "platform/measurement/Digest.h"

namespace platform::measurement {
namespace {

TEST(Digest, AgreesWithTheVectorsOfFips180) {
    // The 56-byte message leaves no room in its 64-byte block for the padding and length, so it
    // needs a second block. The million letters run through many blocks.
    const std::pair<std::string, std::string> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [message, digest] : vectors) EXPECT_EQ(toHex(sha1(message)), digest);
}

TEST(Digest, AgreesWithTheVectorsOfRfc2202) {
    EXPECT_EQ(toHex(hmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // An 80-byte key exceeds the 64-byte block and is hashed before use.
    EXPECT_EQ(
        toHex(hmacSha1(std::string(80, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First")),
        "aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

}  // namespace
}  // namespace platform::measurement
