#pragma once

#include "platform/core/Bitmap.h"
#include "platform/gpu/Vertex.h"
#include "platform/scene/DisplayObject.h"

namespace platform {

/// A coloured rectangle. Its corners count 0 top left, 1 top right, 2 bottom left, 3 bottom right.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF);

    /// The colour of corner 0. On an `Image` it is the tint.
    Color color() const;
    void setColor(Color color);
    void setVertexColor(int corner, Color color);
    void setVertexAlpha(int corner, double alpha);

    void paint(Painter& painter, const PaintState& state) override;

protected:
    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void resize(double width, double height);

    QuadVertices _vertices;

private:
    Point _size;
    std::array<Color, 4> _colors{};
    std::array<float, 4> _alphas{1, 1, 1, 1};
};

}  // namespace platform
