/*
 * Loads symbol libraries in parallel and builds clips and bitmaps from them. `init` fills
 * `_pending`, `load` starts a background job for each library there, and a finished one moves to
 * `_completed` while its symbols are merged into the shared `_symbols`. "Complete" is sent when
 * nothing is pending any more.
 */
#include "stavel/managers/display/SymbolAssetsManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/runtime/Files.h"

namespace vorlax {
namespace {

constexpr const char* kTag = "[ SymbolAssetsManager ] ";

}  // namespace

void SymbolAssetsManager::init(pugi::xml_node symbolAssets, const std::string& baseLoc) {
    if (!create()) return;
    trace(kTag, "init");
    for (const pugi::xml_node entry : symbolAssets.children()) {
        // Comments and text between the elements are children too and have no file to load.
        if (entry.type() != pugi::node_element) continue;
        self()._pending.emplace_back(baseLoc + entry.attribute("loc").value(), self()._symbols);
    }
}

void SymbolAssetsManager::load() {
    trace(kTag, "load");
    Libraries& pending = self()._pending;
    if (pending.empty()) return self().dispatchEventWith(Event::COMPLETE);
    for (auto library = pending.begin(); library != pending.end(); ++library) {
        // Calling `load` again does not start a second job for a library under way, but does retry
        // one that failed, as its `loader` is empty again.
        if (!library->loader) self().request(library);
    }
}

void SymbolAssetsManager::request(Libraries::iterator library) {
    library->loader = computeInBackground<classic::SymbolTable>(
        this,
        [path = applicationPath(library->urlRequest)] {
            return classic::SymbolTable::parse(readFile(path), path);
        },
        [this, library](Outcome<classic::SymbolTable> symbols) { onLoaded(library, std::move(symbols)); });
}

void SymbolAssetsManager::onLoaded(Libraries::iterator library, Outcome<classic::SymbolTable> symbols) {
    library->loader = nullptr;
    if (!symbols.value) {
        logError(kTag, symbols.error);
        // The library stays in `_pending`, so "complete" is held back until a later `load`
        // succeeds with it.
        return dispatchEventWith(Event::ERROR);
    }
    trace(kTag, "onLoadComplete - ", library->name);
    _symbols.merge(std::move(*symbols.value));
    // Splicing moves the node itself, so the iterators held by the other running jobs stay valid.
    _completed.splice(_completed.end(), _pending, library);
    if (_pending.empty()) dispatchEventWith(Event::COMPLETE);
}

classic::Clip SymbolAssetsManager::getMC(std::string_view library, std::string_view symbol) {
    trace(kTag, "getMC - ", library, " - ", symbol);
    const auto found = std::ranges::find(self()._completed, library, &SymbolLoaderDO::name);
    if (found == self()._completed.end()) {
        throw std::out_of_range(concat("No loaded symbol library is named '", library, "'"));
    }
    // The table is shared by the libraries, so the library name only proves that its file has been
    // loaded; it does not narrow the search for the symbol.
    return found->assetsLibrary->instantiate(symbol);
}

Bitmap SymbolAssetsManager::getBitmap(std::string_view library, std::string_view symbol) {
    return getMC(library, symbol).toBitmap();
}

}  // namespace vorlax
