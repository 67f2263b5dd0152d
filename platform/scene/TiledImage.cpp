/*
 * Tiles by letting texture coordinates run past 1 while the quad is resized. The constructor
 * starts with exactly one tile at the given scale.
 */
#include "platform/scene/TiledImage.h"

namespace platform {

TiledImage::TiledImage(Ref<Texture> texture, double textureScale)
    : Image(std::move(texture)), _textureScale(textureScale) {
    _wraps = true;
    const Rectangle tile = Image::localBounds();
    resize(tile.width * textureScale, tile.height * textureScale);
}

void TiledImage::setSize(double width, double height) {
    resize(width, height);
    if (!texture()) return;
    // A width of 300 over a texture 100 wide at scale 0.5 gives 6 tiles. Corner 0 stays at 0, 0.
    const Point tiles = Point{width / texture()->width(), height / texture()->height()} / _textureScale;
    setTexCoords(1, {tiles.x, 0});
    setTexCoords(2, {0, tiles.y});
    setTexCoords(3, tiles);
}

void TiledImage::setWidth(double width) {
    setSize(width, localBounds().height);
}

void TiledImage::setHeight(double height) {
    setSize(localBounds().width, height);
}

}  // namespace platform
