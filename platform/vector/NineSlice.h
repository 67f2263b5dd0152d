#pragma once

#include "platform/vector/Drawable.h"

namespace platform::classic {

/// A bitmap that takes any width and height while its corners, the parts outside `grid` both ways, keep their
/// size. They shrink only when there is no room for them.
class NineSlice : public Drawable {
public:
    NineSlice(Bitmap bitmap, const Rectangle& grid);

    const Rectangle& grid() const { return _grid; }
    /// These stretch the middle and leave the scale alone.
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }

protected:
    Rectangle localBounds() const override { return _size; }
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    Bitmap _bitmap;
    Rectangle _grid;
    Rectangle _size;
};

}  // namespace platform::classic
