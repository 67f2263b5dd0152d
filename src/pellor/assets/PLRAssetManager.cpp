/*
 * Turns the files that a loader has read into textures, atlases and XML documents, by name and on
 * demand. The constructor starts the loader, whose "complete" leads to `queueAtlases`; that hands
 * one call per listed atlas to a processor, and the processor's callback announces the set as
 * ready. Textures are cached by name, while atlases collect in a list that frame look-ups search
 * in order. Making a texture takes the pixels out of the loader, so a picture's bitmap must be
 * asked for before its texture.
 */
#include "pellor/assets/PLRAssetManager.h"

#include "pellor/assets/PLRAssetStore.h"
#include "pellor/assets/PLRFileAssetLoader.h"
#include "pellor/core/PLRProcessor.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "utils/Xml.h"

namespace vorlax {

namespace {

// Averages each channel on its own and drops the fraction: reds of 10, 11, 11 and 13 in a square
// of side 2 sum to 45 and give 11. The caller keeps the square inside the picture.
Pixel averageOfSquare(const Bitmap& picture, int left, int top, int side) {
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel pixel = picture.pixel(x, y);
            r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
    }
    const auto mean = [side](int sum) { return static_cast<std::uint8_t>(sum / (side * side)); };
    return {mean(r), mean(g), mean(b), mean(a)};
}

// What does not fill a whole square at the right and bottom is dropped: a picture of 101 by 50
// with divisor 2 becomes 50 by 25, so no square reaches past the edge.
Bitmap shrunk(const Bitmap& picture, int divisor) {
    Bitmap small(picture.rect().width / divisor, picture.rect().height / divisor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x)
            small.row(y)[x] = averageOfSquare(picture, x * divisor, y * divisor, divisor);
    }
    return small;
}

}  // namespace

PLRAssetManager::PLRAssetManager(const std::string& id, bool canDestroy, bool generateMipMaps)
    : _loader(make<PLRFileAssetLoader>()),
      _canDestroy(canDestroy),
      _generateMipMaps(generateMipMaps),
      _startTime(Clock::getTimer()) {
    // The listener goes on before `start`, because a set without pictures or models completes
    // inside that call.
    _loader->addEventListener(Event::COMPLETE, this, &PLRAssetManager::queueAtlases);
    _loader->load(id);
    _loader->start();
}

Ref<Texture> PLRAssetManager::getTexture(const std::string& name) {
    if (const auto cached = _textures.find(name); cached != _textures.end()) return cached->second;
    Ref<Texture> texture = makeTexture(name);
    // A failure is not cached, so the same name is tried again at the next call.
    if (!texture) return {};
    texture->scale = PLRAssetStore::scaleFactor();
    return _textures[name] = texture;
}

Ref<Texture> PLRAssetManager::getTextureFromAtlas(const std::string& name) {
    for (const Ref<TextureAtlas>& atlas : _textureAtlases) {
        if (Ref<Texture> frame = atlas->getTexture(name)) return frame;
    }
    return {};
}

Ref<TextureAtlas> PLRAssetManager::getTextureAtlas(const std::string& textureName,
                                                   const std::string& xmlName) {
    // The texture comes through the cache, so two atlases made over one picture share it.
    const Ref<Texture> texture = getTexture(textureName);
    const auto description = getXML(xmlName);
    if (!texture || !description) {
        logError("Cannot make an atlas of ", textureName, " and ", xmlName);
        return {};
    }
    return _textureAtlases.emplace_back(make<TextureAtlas>(texture, description->document_element()));
}

std::unique_ptr<pugi::xml_document> PLRAssetManager::getXML(const std::string& name) {
    const std::string* bytes = getBytes(name);
    return bytes ? PLRAssetStore::getXMLFromBytes(*bytes, name) : nullptr;
}

std::optional<Bitmap> PLRAssetManager::getBitmapData(const std::string& name) {
    const Bitmap* picture = asset<Bitmap>(name);
    // A picture that `makeTexture` has taken stays in the loader as an empty bitmap, which counts
    // as none here.
    if (!picture || picture->isEmpty()) return {};
    return shrunk(*picture, PLRAssetStore::scaleFactor());
}

void PLRAssetManager::destroy() {
    if (_canDestroy) dispose();
}

Ref<Texture> PLRAssetManager::makeTexture(const std::string& name) {
    // The restore functions below capture this path by value, so they can read the file again
    // without going through the loader.
    const std::string path = _loader ? _loader->pathOf(name) : "";
    if (auto* picture = asset<Bitmap>(name)) {
        // The exchange moves the pixels out and leaves an empty bitmap, so the loader does not
        // keep a second copy.
        Ref<Texture> texture = Texture::fromBitmap(std::exchange(*picture, {}), _generateMipMaps);
        texture->restoreWith([path] { return Bitmap::decodePng(readFile(path), path); });
        return texture;
    }
    // A raw file that fails to decode as KTX is logged and ends as none, instead of throwing out
    // of a look-up.
    try {
        if (const std::string* bytes = getBytes(name)) {
            Ref<Texture> texture = Texture::fromCompressed(CompressedPicture::decodeKtx(*bytes, name));
            texture->restoreWith([path] { return CompressedPicture::decodeKtx(readFile(path), path); });
            return texture;
        }
    } catch (const std::runtime_error& error) {
        logError(error.what());
    }
    return {};
}

void PLRAssetManager::queueAtlases() {
    _processor = make<PLRProcessor>([this] { complete(); });
    if (const auto list = getXML("assets.xml")) {
        for (const pugi::xml_node atlas : list->document_element().children("TEXTURE_ATLAS")) {
            // Queued for its side effect: the atlas lands in `_textureAtlases`, and the returned
            // reference is not needed.
            _processor->addProcess(&PLRAssetManager::getTextureAtlas, this, textAttribute(atlas, "texture"),
                                   textAttribute(atlas, "xml"));
        }
    }
    _processor->start();
}

void PLRAssetManager::complete() {
    trace("FINISHED LOADING ASSETS TIME IN: ", Clock::getTimer() - _startTime);
    dispatchEventWith(Event::COMPLETE);
    _isLoaded = true;
}

void PLRAssetManager::onDispose() {
    // The map is emptied before its textures are disposed, so the cache cannot hand one out
    // afterwards. The atlases get the same treatment.
    for (const auto& [name, texture] : std::exchange(_textures, {})) texture->dispose();
    for (const Ref<TextureAtlas>& atlas : std::exchange(_textureAtlases, {})) atlas->dispose();
    disposeAndClear(_loader);
    disposeAndClear(_processor);
    EventDispatcher::onDispose();
}

}  // namespace vorlax
