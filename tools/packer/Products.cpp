/*
 * Makes the packer's outputs from drawings: a sheet with its JSON table, a symbol library in XML,
 * and a C++ header that holds one symbol. For a sheet, the frames are rendered and laid out with
 * their margins, and the same boxes then guide both the pasting and the table. Symbols are passed
 * on as SVG text and rendered only as a test.
 */
#include "tools/packer/Products.h"

#include "tools/packer/Layout.h"
#include "tools/packer/PackError.h"
#include "tools/packer/Picture.h"

#include <algorithm>

namespace packer {
namespace {

/// Each frame's edge pixels are repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int kMargin = 1;

// The name in the table: "a" becomes "a.png", while "a.jpg" stays as it is.
std::string frameName(const Drawing& drawing) {
    return drawing.name.ends_with(".png") || drawing.name.ends_with(".jpg") ? drawing.name
                                                                            : drawing.name + ".png";
}

// Names go into JSON and XML unescaped, so characters that would break either are refused.
// Duplicates are judged by the frame name, which makes "a" and "a.png" collide.
void checkNames(const std::vector<Drawing>& drawings) {
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        if (drawing.name.find_first_of("\"\\/<&") != std::string::npos) {
            throw PackError(drawing.source, drawing.name + " is not a plain file name");
        }
        if (!names.insert(frameName(drawing)).second)
            throw PackError(drawing.source, drawing.name + " is made twice");
    }
}

/// The game draws symbols itself, so a broken one has to stop the build.
void checkSymbol(const Drawing& drawing) {
    if (drawing.svg.find("<text") != std::string::npos) {
        throw PackError(drawing.source,
                        "draw a symbol's lettering as paths: <text> would use the player's fonts");
    }
    // The picture is dropped; what counts is that `render` throws on a drawing that is broken or
    // empty.
    render(drawing);
}

// `box` is larger than the frame by the margin on every side, and clamping fills that border from
// the nearest edge. For a frame 10 wide, columns 0 and 1 of the box both read column 0, and
// columns 10 and 11 read column 9.
void paste(const Picture& frame, const Box& box, Picture& sheet) {
    for (int y = 0; y < box.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, frame.height - 1);
        for (int x = 0; x < box.width; ++x) {
            sheet.at(box.x + x, box.y + y) = frame.at(std::clamp(x - kMargin, 0, frame.width - 1), row);
        }
    }
}

// The table gives the frame without its margin: a box at x 0 with width 12 is listed as x 1, w 10.
std::string tableRow(const std::string& name, const Box& box) {
    return "  \"" + name + R"(": {"frame": {"x": )" + std::to_string(box.x + kMargin) +
           ", \"y\": " + std::to_string(box.y + kMargin) +
           ", \"w\": " + std::to_string(box.width - 2 * kMargin) +
           ", \"h\": " + std::to_string(box.height - 2 * kMargin) + "}}";
}

}  // namespace

void writeSheet(const std::vector<Drawing>& drawings, const Path& image) {
    checkNames(drawings);
    std::vector<Picture> frames;
    std::vector<Box> boxes;
    for (const Drawing& drawing : drawings) {
        // The reference holds only until the next `emplace_back`, which may move the frames.
        const Picture& frame = frames.emplace_back(render(drawing));
        boxes.push_back({.width = frame.width + 2 * kMargin, .height = frame.height + 2 * kMargin});
    }
    const std::optional<Layout> layout = layOut(boxes, kMaxSide);
    if (!layout) {
        throw PackError(drawings.front().source.parent_path(),
                        "does not fit a sheet of " + std::to_string(kMaxSide) + " pixels");
    }

    Picture sheet(layout->width, layout->height);
    std::string table = "{\"frames\": {\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        paste(frames[i], layout->boxes[i], sheet);
        // JSON allows no comma after the last entry.
        table += tableRow(frameName(drawings[i]), layout->boxes[i]) + (i + 1 < frames.size() ? ",\n" : "\n");
    }
    writePng(sheet, image);
    // The table lands beside the image under the same name, as "hud.json" for "hud.png".
    writeFile(Path(image).replace_extension(".json"), table + "}}\n");
}

void writeSymbolLibrary(const std::vector<Drawing>& drawings, const Path& library) {
    checkNames(drawings);
    std::string xml = "<symbols>\n";
    for (const Drawing& drawing : drawings) {
        checkSymbol(drawing);
        xml += "<symbol name=\"" + drawing.name + "\">" + drawing.svg + "</symbol>\n";
    }
    // Written only once every symbol has passed, so a faulty one leaves an existing library
    // untouched.
    writeFile(library, xml + "</symbols>\n");
}

void writeHeader(const Drawing& drawing, const std::string& constant, const Path& header) {
    checkSymbol(drawing);
    // The `svg` delimiter lets quotes, backslashes and line breaks stand unescaped; the literal
    // ends only at `)svg"`, which the drawing must not contain.
    writeFile(header, "#pragma once\n\ninline constexpr char " + constant + "[] = R\"svg(" + drawing.svg +
                          ")svg\";\n");
}

}  // namespace packer
