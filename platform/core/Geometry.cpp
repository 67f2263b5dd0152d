/*
 * Intersects and joins rectangles, finds their bounds after an affine transformation, and inverts
 * such transformations.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
    // Rectangles that merely touch do not overlap; the result is then all zero, without a
    // position.
    if (to.x <= from.x || to.y <= from.y) return {};
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// An empty rectangle still counts by its position: {10, 10, 5, 5} united with {} gives {0, 0, 15,
// 15}.
Rectangle Rectangle::united(const Rectangle& other) const {
    const Point from{std::min(x, other.x), std::min(y, other.y)};
    return {from.x, from.y, std::max(right(), other.right()) - from.x,
            std::max(bottom(), other.bottom()) - from.y};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point corner = apply(Point{rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // Sides that point left or up move the corner. Mirrored by x scale -1, x 2 and width 3 give
    // corner -2, then x -5 and width 3.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    const double k = determinant != 0 ? 1 / determinant : std::nan("");
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace platform
