/*
 * Cuts named regions out of one texture, all at construction, so that `getTexture` is a plain
 * lookup.
 */
#include "platform/scene/TextureAtlas.h"

namespace platform {

Ref<Texture> regionOf(const Ref<Texture>& texture, pugi::xml_node element) {
    // A missing or unreadable attribute counts as 0.
    const auto pixels = [element](const char* name) { return element.attribute(name).as_double(); };
    return Texture::fromRegion(texture, {pixels("x"), pixels("y"), pixels("width"), pixels("height")});
}

TextureAtlas::TextureAtlas(const Ref<Texture>& texture, pugi::xml_node description) {
    for (const pugi::xml_node frame : description.children()) {
        // Elements without a name are skipped, and a repeated name replaces the earlier frame.
        if (const pugi::xml_attribute name = frame.attribute("name"))
            _frames[name.value()] = regionOf(texture, frame);
    }
}

Ref<Texture> TextureAtlas::getTexture(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

}  // namespace platform
