/*
 * Hands over a frame's pixels as a texture, once. The bitmap is moved out, which is also how a
 * second call is recognised and made to throw.
 */
#include "stavel/dataObjects/SpritesheetObjectDO.h"

#include <stdexcept>

namespace vorlax {

SpritesheetObjectDO::SpritesheetObjectDO(Bitmap bitmap, Rectangle data, std::string name,
                                         bool generateMipMaps, Texture::Recipe recipe)
    : generateMipMaps(generateMipMaps),
      _bitmap(std::move(bitmap)),
      _recipe(std::move(recipe)),
      _data(data),
      _name(std::move(name)) {}

Ref<Texture> SpritesheetObjectDO::texture() {
    if (_bitmap.isEmpty()) throw std::logic_error("This frame copy has already become a texture");
    _data = {};
    _name.clear();
    Ref<Texture> texture = Texture::fromBitmap(std::exchange(_bitmap, {}), generateMipMaps);
    // Without a recipe the texture gets no way to be made again.
    if (_recipe) texture->restoreWith(std::exchange(_recipe, {}));
    return texture;
}

}  // namespace vorlax
