/*
 * Shows a shared texture on a quad; without a texture it draws nothing and reports no texts.
 */
#include "platform/scene/Image.h"

#include "platform/scene/Painter.h"

namespace platform {

Image::Image(Ref<Texture> texture) : Quad(0, 0), _texture(std::move(texture)) {
    readjustSize();
}

Image::Image(Bitmap bitmap) : Image(Texture::fromBitmap(std::move(bitmap))) {}

// Ignored after disposal, or the image would take hold of a texture again that nothing releases
// through `onDispose`.
void Image::setTexture(Ref<Texture> texture) {
    if (!isDisposed()) _texture = std::move(texture);
}

void Image::readjustSize() {
    if (_texture) resize(_texture->width(), _texture->height());
}

void Image::setTexCoords(int corner, Point coords) {
    Vertex& vertex = _vertices.at(corner);
    vertex.u = static_cast<float>(coords.x);
    vertex.v = static_cast<float>(coords.y);
}

void Image::paint(Painter& painter, const PaintState& state) {
    if (_texture) painter.paintQuad(_vertices, {_texture.get(), smoothing, _wraps}, state);
}

std::vector<DrawnText> Image::ownTexts() const {
    if (!_texture) return {};
    const Rectangle area = localBounds();
    // Texts are given in the texture's coordinates: if 100 units are shown 200 wide, a text from
    // 10 to 30 lands at 20 to 60.
    const Matrix stretch = Matrix::scaling(area.width / _texture->width(), area.height / _texture->height());
    std::vector<DrawnText> texts = _texture->texts();
    for (DrawnText& drawn : texts) drawn.bounds = stretch.apply(drawn.bounds).intersection(area);
    return texts;
}

void Image::onDispose() {
    Quad::onDispose();
    _texture = nullptr;
}

}  // namespace platform
