#pragma once

#include "platform/scene/Image.h"

namespace platform {

/// Repeats a texture over an area. Setting its width or height changes the area, not the scale.
class TiledImage : public Image {
public:
    explicit TiledImage(Ref<Texture> texture, double textureScale = 1);

    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    double _textureScale;
};

}  // namespace platform
