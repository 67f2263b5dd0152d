/*
 * Checks text layout and drawing against sizes measured with the same font rather than fixed pixel
 * counts. Short samples give the line height and widths, from which the tests derive the wrapping,
 * alignment and shrinking they expect. Drawing is judged by the rectangle that inkOf finds in the
 * bitmap and by the texts the bitmap records. The fixture registers the font before anything is
 * measured.
 */
#include "platform/text/Text.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

/// The smallest rectangle round the pixels that are mostly covered.
Rectangle inkOf(const Bitmap& bitmap) {
    Rectangle ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rectangle pixel{1.0 * x, 1.0 * y, 1, 1};
            // The first covered pixel replaces the empty rectangle instead of joining it, so the
            // origin is not drawn in. Pixels (3, 4) and (5, 4) give x 3, y 4, width 3, height 1.
            if (bitmap.pixel(x, y).a > 127) ink = ink.isEmpty() ? pixel : ink.united(pixel);
        }
    }
    return ink;
}

class Text : public testing::Test {
protected:
    Text() { registerFont("ui", VORLAX_SOURCE_DIR "/art/fonts/Play-Bold.ttf"); }

    Rectangle measure(std::string_view text, double width = 1000, double height = 1000) const {
        return measureText(text, _format, width, height);
    }

    TextFormat _format{.font = "ui", .size = 20, .color = 0xFF8000};
};

TEST_F(Text, BreaksLinesAtSpacesHyphensAndLineEndsAndSplitsOnlyAWordThatCannotFit) {
    const double lineHeight = measure("A").height;
    const double room = measure("tick tick").width;
    // The room is exactly "tick tick" wide. Trailing spaces do not count, a hyphen may end a line
    // ("a tick-", then "tick tick"), and "ticktick" fits but leaves no room for an "a" on either
    // side, hence three lines.
    const std::pair<const char*, int> cases[] = {
        {"", 0},          {"tick tick", 1},    {"tick tick   ", 1},     {"tick tick tick", 2},
        {"a\nb\r\nc", 3}, {"a\n\nb", 3},       {"a tick-tick tick", 2}, {"a ticktick a", 3},
        {"It’s", 1},      {"ticktickticks", 2}};
    for (const auto& [text, lines] : cases) {
        EXPECT_NEAR(measure(text, room).height, lines * lineHeight, 1e-9) << text;
        EXPECT_LE(measure(text, room).width, room + 1e-9) << text;
    }
    // With no width at all, each letter still gets a line of its own.
    EXPECT_NEAR(measure("abc", 0).height, 3 * lineHeight, 1e-9);

    _format.leading = 5;
    EXPECT_NEAR(measure("a\nb").height, 2 * lineHeight + 5, 1e-9);
    _format.wordWrap = false;
    EXPECT_GT(measure("tick tick tick", room).width, room);
}

TEST_F(Text, IsDrawnInItsColourWhereItsAlignmentPutsItAndIsNotedThere) {
    const Rectangle box{10, 20, 100, 60};
    const Rectangle size = measure("HH");
    // The number is the share of the free space that lies before the text: 0.5 in a box 100 wide
    // puts a text 30 wide 35 from its left edge.
    const std::tuple<HAlign, VAlign, double> cases[] = {{HAlign::Left, VAlign::Top, 0},
                                                        {HAlign::Center, VAlign::Center, 0.5},
                                                        {HAlign::Right, VAlign::Bottom, 1}};
    for (const auto& [hAlign, vAlign, share] : cases) {
        _format.hAlign = hAlign;
        _format.vAlign = vAlign;
        Bitmap bitmap(120, 100);
        const Rectangle place = drawText(bitmap, "HH", _format, box);

        EXPECT_NEAR(place.x, box.x + share * (box.width - size.width), 1e-9);
        EXPECT_NEAR(place.y, box.y + share * (box.height - size.height), 1e-9);
        const Rectangle ink = inkOf(bitmap);
        EXPECT_NEAR(ink.centre().x, place.centre().x, 1);
        EXPECT_NEAR(ink.centre().y, place.centre().y, 2);
        // Lands inside the left stem of the first H, clear of its blended edges.
        EXPECT_EQ(bitmap.pixel(static_cast<int>(ink.x) + 1, static_cast<int>(ink.y) + 2),
                  Pixel::opaque(0xFF8000));
        ASSERT_EQ(bitmap.texts.size(), 1U);
        EXPECT_EQ(bitmap.texts[0].text, "HH");
        EXPECT_EQ(bitmap.texts[0].bounds, place);
    }
}

TEST_F(Text, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    const Rectangle natural = measure("Extreme");
    _format.shrinkToFit = true;
    EXPECT_EQ(measure("Extreme", natural.width, natural.height), natural);

    const Rectangle narrow = measure("Extreme", natural.width / 2);
    // The upper bound shows that the word fits, the lower one that it was not shrunk much more
    // than needed.
    EXPECT_THAT(narrow.width / natural.width, testing::AllOf(testing::Gt(0.47), testing::Le(0.5)));
    EXPECT_LT(narrow.height, natural.height);

    const Rectangle paragraph = measure("Tap the ticks before they reach the ice", 90, 40);
    EXPECT_LE(paragraph.width, 90);
    EXPECT_THAT(paragraph.height, testing::AllOf(testing::Gt(25), testing::Le(40)));
}

TEST_F(Text, OverflowIsClippedAndBadInputIsHarmless) {
    Bitmap bitmap(8, 8);
    // The box starts above and left of the 8 by 8 bitmap and reaches past it, and the two escaped
    // bytes are not valid UTF-8.
    drawText(bitmap, "WWW\xFF\xFE\nWWW", _format, {-10, -12, 100, 100});
    EXPECT_FALSE(inkOf(bitmap).isEmpty());

    _format.shrinkToFit = true;
    drawText(bitmap, "no room", _format, {0, 0, 0, 0});
    _format.size = NAN;
    drawText(bitmap, "no size", _format, bitmap.rect());
    EXPECT_THAT([] { registerFont("bad", VORLAX_SOURCE_DIR "/CMakeLists.txt"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("CMakeLists.txt")));
}

}  // namespace
}  // namespace platform
