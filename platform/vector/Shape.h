#pragma once

#include "platform/vector/Drawable.h"

namespace platform::classic {

/// One fill of any number of outlines, by the even-odd rule: an outline inside another is a hole.
class Shape : public Drawable {
public:
    explicit Shape(Color color = 0x000000, double alpha = 1) : _color(color), _alpha(alpha) {}

    void drawPolygon(std::vector<Point> corners);
    void drawRect(const Rectangle& rectangle);
    void drawCircle(Point centre, double radius);

protected:
    Rectangle localBounds() const override { return _bounds; }
    void paint(Bitmap& bitmap, const Matrix& toBitmap) const override;

private:
    Color _color;
    double _alpha;
    std::vector<std::vector<Point>> _outlines;
    Rectangle _bounds;
};

}  // namespace platform::classic
