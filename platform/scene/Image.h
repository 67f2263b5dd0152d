#pragma once

#include "platform/gpu/Texture.h"
#include "platform/scene/Quad.h"

namespace platform {

/// A quad showing a texture, which it shares: disposing the image lets go of the texture, no more.
class Image : public Quad {
public:
    explicit Image(Ref<Texture> texture);
    /// Makes its own texture.
    explicit Image(Bitmap bitmap);

    const Ref<Texture>& texture() const { return _texture; }
    /// The image keeps its size until `readjustSize`.
    void setTexture(Ref<Texture> texture);
    void readjustSize();
    void setTexCoords(int corner, Point coords);

    Smoothing smoothing = Smoothing::Bilinear;

    void paint(Painter& painter, const PaintState& state) override;
    std::vector<DrawnText> ownTexts() const override;

protected:
    void onDispose() override;

    /// Repeats the texture, whatever the texture's own `repeat` says.
    bool _wraps = false;

private:
    Ref<Texture> _texture;
};

}  // namespace platform
