/*
 * Picks the scale of the asset folders, loads the core set and publishes what depends on it.
 * `init` belongs before anything that resolves a path, because `locate` builds the scale factor
 * into it. When the core set completes, the font is registered and the file list read before the
 * loaded flag is set and "complete" is passed on, so listeners find both steps done.
 */
#include "pellor/assets/PLRAssetStore.h"

#include "pellor/core/PLRGlobals.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "platform/scene/BitmapFont.h"

namespace vorlax {

void PLRAssetStore::init(double scale) {
    PLRAssetStore& store = inst();
    // A device scale of 1.25 gives 1, scales of 1.5 and 3 both give 2, and 3.5 gives 4.
    store._scaleFactor = scale < 1.5 ? 1 : scale <= 3 ? 2 : 4;
    store._loadedCore = false;
    // The scale factor must be stored by now, since the manager starts reading from the scaled
    // folder in its constructor. The `false` turns its `destroy` into a no-op.
    store._coreAssets = make<PLRAssetManager>("core", false);
    store._coreAssets->addEventListener(Event::COMPLETE, &store, &PLRAssetStore::onCoreLoaded);
}

std::string PLRAssetStore::locate(std::string_view name) {
    // With a factor of 2, "core/" becomes "assets/2x/core/".
    const std::string relative = concat("assets/", scaleFactor(), "x/", name);
    const std::string packaged = applicationPath(relative);
    return pathExists(packaged) ? packaged : storagePath(relative);
}

PLRAssetStore::Document PLRAssetStore::getXMLFromBytes(std::string_view bytes, std::string_view fileName) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return document;
    logError(fileName, ": ", result.description());
    return nullptr;
}

PLRAssetStore& PLRAssetStore::inst() {
    create();
    return self();
}

void PLRAssetStore::onCoreLoaded() {
    registerCoreFont();
    if (const std::string path = locate("assets.xml"); pathExists(path))
        _fileList = getXMLFromBytes(readFile(path), path);
    _loadedCore = true;
    dispatchEventWith(Event::COMPLETE);
}

void PLRAssetStore::registerCoreFont() {
    const Ref<Texture> glyphs = _coreAssets->getTexture("Font.png");
    const Document table = _coreAssets->getXML("Font.fnt");
    if (!glyphs || !table) return;
    const auto font = make<BitmapFont>(glyphs, table->document_element());
    BitmapFont::registerAs(PLRGlobals::FONT, font);
    PLRGlobals::setFontSizes(font->size());
}

void PLRAssetStore::onDispose() {
    disposeAndClear(_coreAssets);
    PLRGlobals::setFontSizes(0);
    Manager::onDispose();
}

}  // namespace vorlax
