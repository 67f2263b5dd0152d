/*
 * Pins down edge cases of number conversion and of pictures: values outside the 32-bit range, odd
 * number texts, copies that overhang both bitmaps, and PNG data that is translucent or cut short.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/core/Bitmap.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

TEST(Numbers, TruncationIsDefinedForEveryValue) {
    // Large values wrap modulo 2 to the power 32: 4294967301 is that plus 5 and gives 5, while
    // 1e300 is a multiple of it and gives 0. NaN and infinity give 0 too.
    const std::pair<double, int> cases[] = {
        {2.9, 2},          {-2.9, -2}, {NAN, 0}, {INFINITY, 0}, {2147483648.0, INT32_MIN},
        {4294967301.0, 5}, {1e300, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(toInt32(value), expected) << value;
    // Half of -3.5 is -1.75, which goes down to -2 and not towards zero to -1.
    EXPECT_EQ(half(-3.5), -2);
}

TEST(Numbers, TextReadsAndWritesBack) {
    const std::pair<const char*, const char*> cases[] = {
        {" 0.10 ", "0.1"}, {"", "0"}, {"0x00ffff", "65535"}, {"1e6", "1000000"}, {"12px", "NaN"}};
    for (auto [text, expected] : cases) EXPECT_EQ(toString(toNumber(text)), expected) << text;
}

TEST(Bitmap, CopiesAreClippedToBothPictures) {
    const Bitmap red(4, 4, Pixel::opaque(0xFF0000));
    Bitmap canvas(4, 4);
    // Source column 2 would fall on canvas column -1 and row 1 on row 4, while row -1 does not
    // exist in the source. What is left is one pixel, from (3, 0) to (0, 3).
    canvas.copyPixels(red, {2, -1, 10, 10}, {-1, 2});
    EXPECT_EQ(canvas.pixel(0, 3), red.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(1, 3), Pixel{});
    EXPECT_EQ(canvas.pixel(0, 2), Pixel{});
}

TEST(Bitmap, APngKeepsTranslucencyAndABrokenOneIsNamed) {
    const Bitmap glass(3, 2, {64, 32, 0, 128});
    const std::string png = glass.encodePng();
    EXPECT_EQ(Bitmap::decodePng(png, "glass.png").pixel(2, 1), glass.pixel(2, 1));
    EXPECT_THAT([&] { Bitmap::decodePng(png.substr(0, 50), "glass.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("glass.png: ")));
}

}  // namespace
}  // namespace platform
