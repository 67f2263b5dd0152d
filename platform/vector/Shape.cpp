/*
 * Collects polygons, rectangles and circles alike as lists of corners with a common extent, and
 * fills them all in one go when painted, so that the even-odd rule works across them.
 */
#include "platform/vector/Shape.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/vector/Canvas.h"

namespace platform::classic {

void Shape::drawPolygon(std::vector<Point> corners) {
    if (corners.empty()) return;
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    const Rectangle extent{left.x, top.y, right.x - left.x, bottom.y - top.y};
    // The first outline's extent is taken as it is, so the default rectangle has no say in the
    // bounds.
    _bounds = _outlines.empty() ? extent : _bounds.united(extent);
    _outlines.push_back(std::move(corners));
}

void Shape::drawRect(const Rectangle& rectangle) {
    drawPolygon({{rectangle.left(), rectangle.top()},
                 {rectangle.right(), rectangle.top()},
                 {rectangle.right(), rectangle.bottom()},
                 {rectangle.left(), rectangle.bottom()}});
}

void Shape::drawCircle(Point centre, double radius) {
    // Within a tenth of a pixel of the true circle up to a radius of 1,300.
    constexpr int kSides = 256;
    std::vector<Point> corners(kSides);
    // The last corner stops one step short of the full turn, since filling closes the outline by
    // itself.
    for (int i = 0; i < kSides; ++i) corners[i] = centre + Point::polar(radius, 2 * kPi * i / kSides);
    drawPolygon(std::move(corners));
}

void Shape::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    Canvas(bitmap, toBitmap).fill(_outlines, _color, _alpha);
}

}  // namespace platform::classic
