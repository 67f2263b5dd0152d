#pragma once

#include "platform/vector/Drawable.h"

namespace platform::classic {

/// Shows a bitmap, smoothed when it is scaled.
class Picture : public Drawable {
public:
    explicit Picture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

protected:
    Rectangle localBounds() const override { return _bitmap.rect(); }
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    Bitmap _bitmap;
};

}  // namespace platform::classic
