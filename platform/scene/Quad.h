#pragma once

#include "platform/core/Bitmap.h"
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
};

}  // namespace platform
