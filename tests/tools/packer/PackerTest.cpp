/*
 * Tests the sprite packer from SVG text to finished pixels. Each test writes small sources into a
 * scratch folder, packs or renders them through `_sources`, and compares the picture, the JSON
 * table or the error message with what the sources imply. The fixture deletes the folder
 * afterwards, so tests do not see each other's files.
 */
#include "tools/packer/PackError.h"
#include "tools/packer/Picture.h"
#include "tools/packer/Products.h"

#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace packer {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pixels are written as 0xAARRGGBB, here fully opaque.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// Nothing is escaped, so `contents` can be any markup, including the broken markup that the fault
// test needs.
std::string svg(int width, int height, const std::string& contents) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"(">)" + contents + "</svg>";
}

// The rectangle is larger than the pictures that use it, so it covers them to the very edge.
std::string fill(const std::string& paint) {
    return R"(<rect width="9999" height="9999" fill=")" + paint + R"("/>)";
}

Picture readPng(const Path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&image, file.c_str());
    // Bytes in the order blue, green, red, alpha read as 0xAARRGGBB in a little-endian word, which
    // matches the colour constants. The format must be set between the two read calls: the first
    // supplies the size, the second converts.
    image.format = PNG_FORMAT_BGRA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
    return picture;
}

class Packer : public testing::Test {
protected:
    ~Packer() override { std::filesystem::remove_all(_art); }

    void packSheet() { writeSheet(_sources.resolveFolder(_art / "sheet"), _art / "out/sheet.png"); }

    // The process id keeps test programs that run at the same time out of each other's folders.
    const Path _art = Path(testing::TempDir()) / ("vorlax-art-" + std::to_string(getpid()));
    Sources _sources;
};

TEST_F(Packer, EveryFrameLiesWhereTheTableSaysInsideAMarginOfItsOwnColour) {
    writeFile(_art / "sheet/wide.svg", svg(70, 9, fill("#F00")));
    writeFile(_art / "sheet/photo.jpg.svg", svg(20, 31, fill("#0F0")));
    // One file yields two frames: each variant puts its own colour in place of `{{colour}}`. That
    // makes four frames from three files.
    writeFile(_art / "sheet/lamp.svg", svg(12, 12,
                                           R"(<metadata><variant frame="on.png" colour="#00F"/>
        <variant frame="off.png" colour="#000"/></metadata>)" +
                                               fill("{{colour}}")));
    packSheet();

    const Picture sheet = readPng(_art / "out/sheet.png");
    const auto frames = nlohmann::json::parse(readFile(_art / "out/sheet.json")).at("frames");
    EXPECT_EQ(frames.size(), 4U);
    const std::tuple<const char*, int, int, uint32_t> expected[] = {{"wide.png", 70, 9, kRed},
                                                                    {"photo.jpg", 20, 31, kGreen},
                                                                    {"on.png", 12, 12, kBlue},
                                                                    {"off.png", 12, 12, 0xFF000000}};
    for (const auto& [name, width, height, colour] : expected) {
        const auto& frame = frames.at(name).at("frame");
        ASSERT_EQ(frame["w"], width);
        ASSERT_EQ(frame["h"], height);
        // The loops go one pixel beyond the frame on every side, so the 70 by 9 frame has 72 by 11
        // pixels checked. The table's position therefore excludes the margin, and smoothing at an
        // edge meets the frame's own colour.
        for (int y = -1; y <= height; ++y) {
            for (int x = -1; x <= width; ++x) {
                ASSERT_EQ(sheet.at(frame["x"].get<int>() + x, frame["y"].get<int>() + y), colour) << name;
            }
        }
    }
}

// All three files use the ids `paint` and `dot` with different colours, so a reference resolved in
// the wrong file shows as a wrong pixel. The row draws red at 0 and places the pair at 1; the pair
// draws green there and blue one further, at 2.
TEST_F(Packer, BorrowedElementsBringTheirOwnDefinitionsAndCountAsDependencies) {
    const auto paint = [](const std::string& colour) {
        return R"(<linearGradient id="paint"><stop stop-color=")" + colour + R"("/></linearGradient>)";
    };
    // The raw string needs the delimiter `x`, because `)"` occurs inside it after `url(#paint`.
    const std::string dot = R"x(<rect id="dot" width="1" height="1" fill="url(#paint)"/>)x";
    writeFile(_art / "parts/blue.svg", svg(1, 1, paint("#00F") + dot));
    writeFile(_art / "parts/pair.svg",
              svg(2, 1, paint("#0F0") + dot + R"(<use href="blue.svg#dot" x="1"/>)"));
    writeFile(_art / "sheet/row.svg",
              svg(3, 1, paint("#F00") + dot + R"(<use href="../parts/pair.svg" x="1"/>)"));

    EXPECT_THAT(render(_sources.resolve(_art / "sheet/row.svg").at(0)).pixels,
                testing::ElementsAre(kRed, kGreen, kBlue));
    // The row reaches this file only by way of `pair.svg`, so indirect dependencies must be
    // recorded too.
    EXPECT_TRUE(_sources.filesRead().contains(_art / "parts/blue.svg"));
}

TEST_F(Packer, FaultsNameTheirFile) {
    const std::pair<std::string, const char*> faults[] = {
        {svg(4, 4, "\n<g>"), "line 2"},
        {svg(4, 4, ""), "is empty"},
        {svg(5000, 4, fill("red")), "larger than 4096"},
        {svg(4, 4, R"(<use href="gone.svg#a"/>)"), "missing file gone.svg"},
        {svg(4, 4, R"(<use href="#gone"/>)"), "missing element #gone"},
        {svg(4, 4, fill("{{colour}}")), "{{colour}}"},
        {svg(4, 4, R"(<metadata><variant frame="a.png"/><variant frame="a"/></metadata>)"), "made twice"},
    };
    // Each source replaces the one before under the same name. In the last, "a" and "a.png"
    // collide because a frame name without an extension gets ".png".
    for (const auto& [source, problem] : faults) {
        writeFile(_art / "sheet/bad.svg", source);
        EXPECT_THAT([&] { packSheet(); },
                    ThrowsMessage<PackError>(AllOf(HasSubstr("bad.svg"), HasSubstr(problem))));
    }
    // The picture is within the limit by itself, but its margin leaves it no room on a sheet. The
    // message names the sheet, since no single file is at fault.
    writeFile(_art / "sheet/bad.svg", svg(kMaxSide, 1, fill("red")));
    EXPECT_THAT([&] { packSheet(); }, ThrowsMessage<PackError>(HasSubstr("sheet: does not fit")));
}

}  // namespace
}  // namespace packer
