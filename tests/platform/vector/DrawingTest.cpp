/*
 * Checks vector drawing by rendering to bitmaps and reading pixels whose colour follows from the
 * geometry. Clips come from a small symbol library that lamp parses afresh on each call, while
 * shapes, slices and sprites are built in code; toBitmap turns them into pixels. Bitmaps also
 * carry the texts drawn on them, so a picture made from a bitmap still knows them. Faulty
 * libraries are checked through the exceptions that parse throws.
 */
#include <gmock/gmock.h>

#include <future>

#include "platform/core/Log.h"
#include "platform/vector/NineSlice.h"
#include "platform/vector/Picture.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/SymbolTable.h"
#include "platform/vector/TextField.h"

namespace platform::classic {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Pixel kRed = Pixel::opaque(0xFF0000);
const Pixel kGreen = Pixel::opaque(0x00FF00);
const Pixel kBlue = Pixel::opaque(0x0000FF);
constexpr Pixel kClear;

// Drawn at twice its viewBox. The second frame borrows a child of the first.
constexpr const char* kLibrary = R"(<symbols><symbol name="Lamp">
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 20 10">
  <title>Lamp</title>
  <g class="frame" fill="#F00">
    <path id="glass" d="M0,0 H10 V10 H0Z"/>
    <rect data-name="center" x="12" y="3" width="4" height="2" fill="#0F0"/>
  </g>
  <g class="frame"><use href="#glass" x="10" fill="#00F"/></g>
</svg></symbol></symbols>)";

Clip lamp() {
    return SymbolTable::parse(kLibrary, "test.sym").instantiate("Lamp");
}

std::vector<Pixel> pixelsOf(const Bitmap& bitmap) {
    // row(height) points one past the last row, which is the end of the pixel range.
    return {bitmap.data(), bitmap.row(bitmap.height())};
}

TEST(Clip, ShowsOneFrameAtATime) {
    Clip clip = lamp();
    EXPECT_EQ(clip.totalFrames(), 2);
    // At twice the viewBox the glass covers 20 by 20 pixels. The one borrowed by the second frame
    // is shifted by 10 units, so it covers x 20 to 39.
    EXPECT_EQ(clip.toBitmap().pixel(5, 5), kRed);
    EXPECT_EQ(clip.toBitmap().pixel(35, 5), kClear);

    // There are two frames; a number past the end shows the last.
    clip.gotoAndStop(3);
    EXPECT_EQ(clip.toBitmap().pixel(5, 5), kClear);
    EXPECT_EQ(clip.toBitmap().pixel(35, 5), kBlue);
}

TEST(Clip, ChildrenCanBeMeasuredDrawnAloneAndRemoved) {
    Clip clip = lamp();
    const Clip center = clip.getChildByName("center");
    EXPECT_EQ(center.bounds(), (Rectangle{24, 6, 8, 4}));
    EXPECT_THAT(pixelsOf(center.toBitmap()), testing::Each(kGreen));
    EXPECT_EQ(clip.getChildAt(0).toBitmap().pixel(25, 7), kClear);
    EXPECT_EQ(clip.toBitmap().pixel(25, 7), kGreen);

    clip.removeChild(center);
    EXPECT_EQ(clip.toBitmap().pixel(25, 7), kClear);
    EXPECT_EQ(clip.toBitmap().pixel(5, 5), kRed);
    EXPECT_THROW(clip.getChildByName("center"), std::out_of_range);
    EXPECT_THROW(clip.getChildAt(1), std::out_of_range);
}

TEST(Clip, DrawsAtAnySizeOnAnyThread) {
    Clip clip = lamp();
    // The art is 40 by 20, so the height decides: 49 / 20 = 2.45, and 40 * 2.45 = 98. The red
    // glass, 20 wide, then reaches x 49.
    clip.fitInto(500, 49);
    const auto draw = [clip] { return clip.toBitmap(); };
    auto first = std::async(std::launch::async, draw);
    auto second = std::async(std::launch::async, draw);
    const Bitmap bitmap = first.get();

    EXPECT_EQ(bitmap.rect(), (Rectangle{0, 0, 98, 49}));
    EXPECT_EQ(bitmap.pixel(47, 48), kRed);
    EXPECT_EQ(pixelsOf(bitmap), pixelsOf(second.get()));
}

TEST(SymbolTable, FaultsNameTheirFileOnOneLine) {
    // The last two pass the library's own reader and would fail only when drawn: a byte that is not UTF-8,
    // and a control character, as a flipped bit leaves them.
    const auto drawing = [](const char* fill) {
        return concat(
            R"(<symbols><symbol name="A"><svg width="4" height="4"><rect width="4" height="4" fill=")", fill,
            R"("/></svg></symbol></symbols>)");
    };
    // The literals are split because a hex escape takes in each hex digit that follows, so the 0
    // would become part of it.
    for (const std::string& library : {std::string("<symbols><symbol>"), std::string("<other/>"),
                                       std::string(R"(<symbols><symbol name="A"><svg/></symbol></symbols>)"),
                                       drawing("#f\xEC"
                                               "0"),
                                       drawing("#f\x01"
                                               "0")}) {
        EXPECT_THAT([&] { SymbolTable::parse(library, "ui.sym"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("ui.sym"), Not(HasSubstr("\n")))));
    }
    EXPECT_NO_THROW(SymbolTable::parse(drawing("#f00"), "ui.sym"));
}

TEST(Shape, AnOutlineInsideAnotherIsAHole) {
    Shape ring(0xFF0000);
    ring.drawRect({0, 0, 20, 20});
    ring.drawCircle({10, 10}, 6);
    ring.scaleToWidth(40);
    // Doubled, the hole has its centre at (20, 20) and radius 12, so above the centre it starts at
    // y 8: row 6 is ring, row 9 is hole. (9, 9) lies about 15 from the centre, outside the hole.
    const Bitmap bitmap = ring.toBitmap();

    EXPECT_EQ(bitmap.rect(), (Rectangle{0, 0, 40, 40}));
    EXPECT_EQ(bitmap.pixel(20, 6), kRed);
    EXPECT_EQ(bitmap.pixel(20, 9), kClear);
    EXPECT_EQ(bitmap.pixel(9, 9), kRed);
}

TEST(NineSlice, KeepsItsCornersAndLeavesNoSeamsAtAnySize) {
    Bitmap art(6, 6, kRed);
    art.copyPixels(Bitmap(2, 2, kBlue), {0, 0, 2, 2}, {2, 2});
    NineSlice panel(art, {2, 2, 2, 2});
    // Fractional sizes are floored: 17.7 by 5.2 gives 17 by 5, whose blue middle is 13 by 1. At 3
    // by 3 two corners side by side would already need 4, so all is red.
    for (const auto [width, height] : {Point{30, 9}, Point{17.7, 5.2}, Point{3, 3}}) {
        panel.setWidth(width);
        panel.setHeight(height);
        const Bitmap bitmap = panel.toBitmap();
        ASSERT_EQ(bitmap.rect(), (Rectangle{0, 0, std::floor(width), std::floor(height)}));
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const bool isMiddle = bitmap.rect().inflated(-2, -2).contains({1.0 * x, 1.0 * y});
                ASSERT_EQ(bitmap.pixel(x, y), isMiddle ? kBlue : kRed) << x << "," << y << " of " << width;
            }
        }
    }
}

TEST(Sprite, DrawsItsChildrenInOrderAndKeepsTrackOfTheirTexts) {
    registerFont("ui", VORLAX_SOURCE_DIR "/art/fonts/Play-Bold.ttf");
    Sprite face;
    face.addChild(Shape(0x0000FF)).drawRect({0, 0, 100, 40});
    face.addChild(lamp());
    Picture& mirrored = face.addChild(Picture(lamp().toBitmap()));
    // Flipped about its own left edge and moved to 120, the picture covers x 80 to 120, with its
    // red part from 100 to 120.
    mirrored.scaleX = -1;
    mirrored.x = 120;
    TextField& label = face.addChild(TextField("Play", "ui", 12, 0xFFFFFF));
    label.setWidth(120);
    label.y = 22;
    const Bitmap bitmap = face.toBitmap();

    EXPECT_EQ(bitmap.rect(), (Rectangle{0, 0, 120, 40}));
    EXPECT_EQ(bitmap.pixel(5, 5), kRed);
    EXPECT_EQ(bitmap.pixel(50, 5), kBlue);
    EXPECT_EQ(bitmap.pixel(115, 5), kRed);

    // The label is centred in a width of 120, so its middle at 60 doubles to 120, and its top goes
    // from 22 to 44.
    Picture doubled(bitmap);
    doubled.setScale(2);
    const std::vector<DrawnText> texts = doubled.toBitmap().texts;
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "Play");
    EXPECT_NEAR(texts[0].bounds.centre().x, 120, 1e-9);
    EXPECT_NEAR(texts[0].bounds.y, 44, 1);
}

}  // namespace
}  // namespace platform::classic
