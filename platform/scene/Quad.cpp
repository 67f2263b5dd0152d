/*
 * Keeps a rectangle as four ready vertices that `paint` hands over untouched, so each setter must
 * update them at once. Colours and alphas are also stored apart, because a vertex holds only their
 * blend.
 */
#include "platform/scene/Quad.h"

#include "platform/scene/Painter.h"

namespace platform {

Quad::Quad(double width, double height, Color color)
    : _vertices(quadOver({0, 0, width, height})), _size{width, height} {
    setColor(color);
}

Color Quad::color() const {
    return _colors[0];
}

void Quad::setColor(Color color) {
    for (int corner = 0; corner < 4; ++corner) setVertexColor(corner, color);
}

void Quad::setVertexColor(int corner, Color color) {
    // `at` throws for a corner outside 0 to 3, which guards the unchecked access below.
    _colors.at(corner) = color;
    _vertices[corner].color = faded(Pixel::opaque(color), _alphas[corner]);
}

void Quad::setVertexAlpha(int corner, double cornerAlpha) {
    _alphas.at(corner) = static_cast<float>(cornerAlpha);
    setVertexColor(corner, _colors[corner]);
}

void Quad::paint(Painter& painter, const PaintState& state) {
    painter.paintQuad(_vertices, {}, state);
}

void Quad::resize(double width, double height) {
    _size = {width, height};
    _vertices[1].x = _vertices[3].x = static_cast<float>(width);
    _vertices[2].y = _vertices[3].y = static_cast<float>(height);
}

}  // namespace platform
