#pragma once

#include <string>
#include <variant>

#include "platform/core/Bitmap.h"
#include "platform/core/EventDispatcher.h"
#include "platform/scene3d/Model.h"

namespace vorlax {
using namespace platform;

/// A file's raw bytes, a decoded picture or a parsed model.
using PLRAsset = std::variant<std::string, Bitmap, Model>;

/// Reads the files of one asset set, and sends `Event::COMPLETE` when all of them are stored.
class IPLRAssetLoader : public EventDispatcher {
public:
    /// Prepares the reading of that set. Throws when there is no such set.
    virtual void load(const std::string& id) = 0;
    virtual void start() = 0;
    /// None when no file of that name is stored.
    virtual PLRAsset* getAsset(const std::string& name) = 0;
    /// Where the file of that name is read from.
    virtual std::string pathOf(const std::string& name) const = 0;
};

}  // namespace vorlax
