#pragma once

#include "platform/text/Text.h"
#include "platform/vector/Drawable.h"

namespace platform::classic {

/// Text in a box. It starts unwrapped, centred both ways, in a box of exactly its own size.
class TextField : public Drawable {
public:
    TextField(std::string text, std::string font, double size, Color color);

    /// The size of the text as it now lies, rounded up to whole pixels.
    double textWidth() const;
    double textHeight() const;
    /// These change the box, not the scale.
    void setWidth(double width) override { _box.width = width; }
    void setHeight(double height) override { _box.height = height; }
    /// Wraps the text into a box of this width and of the height that it then needs.
    void wrapTo(double width);

    std::string text;
    TextFormat format;

protected:
    Rectangle localBounds() const override { return _box; }
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    Rectangle _box;
};

}  // namespace platform::classic
