#pragma once

#include <string>

#include "platform/gpu/Texture.h"
#include "platform/scene/DisplayObject.h"
#include "platform/text/Text.h"

namespace platform {

class BitmapFont;

/// Live text in a box, centred both ways and wrapped unless `format` says otherwise. Its bounds are the box,
/// and setting its width or height changes the box, not the scale.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, std::string font, double size,
              Color color = 0x000000);

    /// Where the text lies in the box.
    Rectangle textBounds() const;
    void setWidth(double width) override;
    void setHeight(double height) override;

    std::string text;
    TextFormat format;

    void paint(Painter& painter, const PaintState& state) override;
    std::vector<DrawnText> ownTexts() const override;

protected:
    void onDispose() override;
    Rectangle localBounds() const override { return _box; }

private:
    /// The text as last drawn, and what it was drawn from.
    struct Picture {
        Ref<Texture> texture;
        Rectangle area;
        std::string text;
        TextFormat format;
        Rectangle box;
    };

    void paintGlyphs(const BitmapFont& font, Painter& painter, const PaintState& state) const;
    void redraw();

    Rectangle _box;
    Picture _picture;
};

}  // namespace platform
