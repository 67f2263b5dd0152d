#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "platform/gpu/Texture.h"

namespace platform {

/// The region of `texture` that an element's `x`, `y`, `width` and `height` give in pixels.
Ref<Texture> regionOf(const Ref<Texture>& texture, pugi::xml_node element);

/// Named frames that share one texture, and so one draw call.
class TextureAtlas : public Object {
public:
    /// Each child of `description` is a frame, with the attributes `name`, `x`, `y`, `width` and `height`.
    TextureAtlas(const Ref<Texture>& texture, pugi::xml_node description);

    /// None when there is no such frame.
    Ref<Texture> getTexture(const std::string& name) const;

private:
    void onDispose() override { _frames.clear(); }

    std::map<std::string, Ref<Texture>> _frames;
};

}  // namespace platform
