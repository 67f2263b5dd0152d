#pragma once

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "pellor/assets/IPLRAssetLoader.h"
#include "platform/scene/TextureAtlas.h"

namespace vorlax {
using namespace platform;

class PLRProcessor;

/// One asset set: the files of one folder, and the atlases that its "assets.xml" names. It sends
/// `Event::COMPLETE` once, when all are ready. A look-up gives none for a name that is not there, and
/// with a line on stderr for a malformed file.
class PLRAssetManager : public EventDispatcher {
public:
    /// Starts reading at once. Throws when the set has no folder.
    explicit PLRAssetManager(const std::string& id, bool canDestroy = true, bool generateMipMaps = false);

    /// Still false while "complete" is being sent.
    bool isLoaded() const { return _isLoaded; }

    /// Of a PNG or a KTX file; made once.
    Ref<Texture> getTexture(const std::string& name);
    /// The frame of the first atlas that has it.
    Ref<Texture> getTextureFromAtlas(const std::string& name);
    /// Makes one more atlas.
    Ref<TextureAtlas> getTextureAtlas(const std::string& textureName, const std::string& xmlName);
    const std::vector<Ref<TextureAtlas>>& textureAtlases() const { return _textureAtlases; }

    std::unique_ptr<pugi::xml_document> getXML(const std::string& name);
    /// The bytes of a file that is neither a picture nor a model.
    const std::string* getBytes(const std::string& name) { return asset<std::string>(name); }
    /// Models are read and checked, but not handed out.
    const Model* getModel(const std::string&) const { return nullptr; }
    /// A copy of a picture at its size in points. None once the picture has become a texture.
    std::optional<Bitmap> getBitmapData(const std::string& name);

    /// Frees the set, unless it was built to stay.
    void destroy();

private:
    template <class Kind>
    Kind* asset(const std::string& name) {
        return _loader ? std::get_if<Kind>(_loader->getAsset(name)) : nullptr;
    }

    Ref<Texture> makeTexture(const std::string& name);
    void queueAtlases();
    void complete();
    void onDispose() override;

    Ref<IPLRAssetLoader> _loader;
    Ref<PLRProcessor> _processor;
    std::map<std::string, Ref<Texture>> _textures;
    std::vector<Ref<TextureAtlas>> _textureAtlases;
    bool _isLoaded = false;
    bool _canDestroy;
    bool _generateMipMaps;
    std::int64_t _startTime;
};

}  // namespace vorlax
