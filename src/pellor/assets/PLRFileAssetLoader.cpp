/*
 * Reads a folder's files and stores them by name: pictures and models go through background
 * decoders, the rest is kept as raw bytes. `load` picks and lists the folder, `start` works
 * through that list, and `_pending` counts the decodes still to be stored. The event goes out when
 * that count is zero, either at the end of `start` or after a decode.
 */
#include "pellor/assets/PLRFileAssetLoader.h"

#include "pellor/assets/PLRAssetStore.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"

namespace vorlax {

void PLRFileAssetLoader::load(const std::string& id) {
    _path = PLRAssetStore::locate(id + "/");
    if (!isFolder(_path)) throw std::runtime_error("File is not available: file://" + _path);
    _queue = listFolder(_path);
    _assets.clear();
    // Decodes of an earlier folder must not land in this one.
    endDependents();
    _pending = 0;
}

void PLRFileAssetLoader::start() {
    if (_queue.empty()) return logError("No files are available");
    // The queue is emptied as it is taken, so another `start` needs a new `load` first.
    for (const std::string& name : std::exchange(_queue, {})) {
        if (!name.starts_with('.') && !isFolder(_path + name)) read(name);
    }
    if (_pending == 0) dispatchEventWith(Event::COMPLETE);
}

// The pointer leads into the map, whose entries stay put while others are added. It is valid until
// the next `load` clears them.
PLRAsset* PLRFileAssetLoader::getAsset(const std::string& name) {
    const auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : &found->second;
}

void PLRFileAssetLoader::read(const std::string& name) {
    std::string bytes = readFile(_path + name);
    if (name.find(".png") != name.npos) {
        // The bytes move into the closure because the decoding outlives this call.
        decode(name, [name, bytes = std::move(bytes)] { return Bitmap::decodePng(bytes, name); });
    } else if (name.find(Model::kExtension) != name.npos) {
        decode(name, [name, bytes = std::move(bytes)] { return Model::parse(bytes, name); });
    } else {
        _assets[name] = std::move(bytes);
    }
}

void PLRFileAssetLoader::decode(const std::string& name, std::function<PLRAsset()> decoder) {
    ++_pending;
    computeInBackground<PLRAsset>(this, std::move(decoder), [this, name](Outcome<PLRAsset> decoded) {
        if (!decoded.value) return logError("ERROR: ", decoded.error);
        if (std::holds_alternative<Model>(*decoded.value)) trace("3D MODEL LOADED: ", name);
        // The result is stored before the count drops, so listeners of "complete" find the last
        // asset in place too.
        _assets[name] = std::move(*decoded.value);
        if (--_pending == 0) dispatchEventWith(Event::COMPLETE);
    });
}

}  // namespace vorlax
