/*
 * Turns a PNG and a JSON frame table into a sheet from which single frames are copied. A
 * background job reads and checks both files, and its result is moved into the object back in the
 * callback, so image and frames arrive together or not at all. After that `getObject` looks up a
 * frame, copies its pixels and adds a recipe that can make the same copy again from the file.
 * Disposal empties both, after which no frame is found.
 */
#include "stavel/dataObjects/SpritesheetLoaderDO.h"

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/Files.h"

namespace vorlax {
namespace {

using Frame = SpritesheetLoaderDO::Frame;

struct Contents {
    Bitmap image;
    std::vector<Frame> frames;
};

// Keeps the frames in the order of the file. A missing key or a value of the wrong type throws, so
// one bad record rejects the whole table.
std::vector<Frame> parseFrames(const std::string& json, const Rectangle& image) {
    std::vector<Frame> frames;
    const auto table = nlohmann::ordered_json::parse(json);
    for (const auto& [name, record] : table.at("frames").items()) {
        const auto number = [&place = record.at("frame")](const char* key) {
            return place.at(key).get<double>();
        };
        const Rectangle area{std::floor(number("x")), std::floor(number("y")), std::floor(number("w")),
                             std::floor(number("h"))};
        // Later copies rely on this check. In an image 100 wide, a frame with x 90 and w 20 meets
        // it only from 90 to 100; that width of 10 differs from 20, so the frame is refused.
        if (area.isEmpty() || area.intersection(image) != area) {
            throw std::runtime_error(concat("the frame ", name, " does not lie within the image"));
        }
        frames.push_back({name, area});
    }
    return frames;
}

Contents readSheet(const std::string& imagePath, const std::string& tablePath) {
    Contents contents{.image = Bitmap::decodePng(readFile(imagePath), imagePath)};
    const std::string json = readFile(tablePath);
    try {
        contents.frames = parseFrames(json, contents.image.rect());
    } catch (const std::exception& error) {
        // A parse error does not know its file, so the table's path is put in front. The image is
        // decoded outside the `try`, so its errors are not blamed on the table.
        throw std::runtime_error(concat(tablePath, ": ", error.what()));
    }
    return contents;
}

// A side of 100 gives 128, while 64 stays 64. `parseFrames` has already refused empty frames.
double powerOfTwoFor(double side) {
    return std::bit_ceil(static_cast<unsigned>(toInt32(side)));
}

Bitmap copyOfFrame(const Bitmap& sheet, const Rectangle& area, bool powTwo, bool transparent) {
    Bitmap copy = powTwo ? Bitmap(powerOfTwoFor(area.width), powerOfTwoFor(area.height))
                         : Bitmap(area.width, area.height);
    const double column = centred(copy.width(), area.width);
    // The spare rows end up above the frame: one 60 high in a copy 64 high starts at row 4.
    // Without `powTwo` the heights are equal and it starts at row 0.
    copy.copyPixels(sheet, area, {column, copy.height() - area.height});
    if (!transparent) copy.makeOpaque();
    return copy;
}

}  // namespace

SpritesheetLoaderDO::SpritesheetLoaderDO(std::string name, std::string imgUrlRequest,
                                         std::string jsonUrlRequest)
    : _name(std::move(name)),
      _imgUrlRequest(std::move(imgUrlRequest)),
      _jsonUrlRequest(std::move(jsonUrlRequest)) {}

void SpritesheetLoaderDO::load(std::function<void()> onLoaded,
                               std::function<void(const std::string&)> onFailed) {
    // The job captures the two resolved paths by value and so does not touch this object from the
    // other thread.
    computeInBackground<Contents>(
        this,
        [image = applicationPath(_imgUrlRequest), table = applicationPath(_jsonUrlRequest)] {
            return readSheet(image, table);
        },
        [this, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](Outcome<Contents> contents) {
            // A failed load leaves `_image` empty, so `isLoaded` stays false.
            if (!contents.value) return onFailed(contents.error);
            _image = std::move(contents.value->image);
            _frames = std::move(contents.value->frames);
            onLoaded();
        });
}

SpritesheetObjectDO SpritesheetLoaderDO::getObject(std::string_view frameName, bool powTwo, bool transparent,
                                                   bool /*cache*/, bool generateMipMaps) const {
    const auto& [name, area] = findFrame(frameName);
    // Everything is captured by value, so the recipe still works after this sheet has been purged.
    // It decodes the whole sheet again for its one frame.
    Texture::Recipe recipe = [path = applicationPath(_imgUrlRequest), area, powTwo, transparent] {
        return copyOfFrame(Bitmap::decodePng(readFile(path), path), area, powTwo, transparent);
    };
    return {copyOfFrame(_image, area, powTwo, transparent), area, name, generateMipMaps, std::move(recipe)};
}

const Frame& SpritesheetLoaderDO::findFrame(std::string_view frameName) const {
    // An exact match goes first, so a frame that is really called "random" is returned by name.
    // The random pick needs at least one frame; an empty table ends in the exception.
    if (const auto found = std::ranges::find(_frames, frameName, &Frame::name); found != _frames.end())
        return *found;
    if (frameName == kRandomFrame && !_frames.empty())
        return _frames[Random::below(static_cast<int>(_frames.size()))];
    throw std::out_of_range(
        concat("A spritesheet object with the name '", frameName, "' does not exist in ", _name));
}

void SpritesheetLoaderDO::onDispose() {
    _image = {};
    _frames.clear();
    EventDispatcher::onDispose();
}

}  // namespace vorlax
