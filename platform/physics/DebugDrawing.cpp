/*
 * Paints a space's state over a bitmap for inspection. Body outlines come first, then lines to the
 * joints' anchors, lines between overlapping pairs and boxes at contact points, so later marks
 * cover earlier ones. Positions are used as pixel coordinates without any shift or zoom.
 */
#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/physics/Space.h"

namespace platform::physics {
namespace {

constexpr Color kSolidColor = 0x33FF66;
constexpr Color kSensorColor = 0x33CCFF;
constexpr Color kJointColor = 0xFFFF33;
constexpr Color kContactColor = 0xFF3333;
constexpr int kCircleSides = 32;
constexpr double kContactSize = 6;

void drawLine(Bitmap& bitmap, Point from, Point to, Color color) {
    // One step more than the length in pixels keeps the points less than a pixel apart: a length
    // of 30 gives 31 steps. The lower bound avoids dividing by zero, and the upper one limits the
    // work, at the price of gaps in longer lines.
    const int steps = std::clamp(toInt32((to - from).length()) + 1, 1, 10000);
    for (int i = 0; i <= steps; ++i) {
        const Point p = from + (to - from) * i / steps;
        // Tested point by point, so a line that is partly outside still shows its inner part and
        // nothing is written beyond the bitmap.
        if (bitmap.rect().contains(p)) bitmap.row(toInt32(p.y))[toInt32(p.x)] = Pixel::opaque(color);
    }
}

void drawOutline(Bitmap& bitmap, const Shape& shape, Point origin, Color color) {
    // Held by value, because the polygon made for a circle is a temporary. It lies around the
    // origin, so the circle's centre is added below; other vertices already include their place.
    const Polygon corners =
        shape.isCircle() ? Shape::regular(shape.radius, kCircleSides).vertices : shape.vertices;
    const Point offset = shape.isCircle() ? origin + shape.centre : origin;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder leads the last corner back to the first and closes the outline.
        drawLine(bitmap, corners[i] + offset, corners[(i + 1) % corners.size()] + offset, color);
    }
}

}  // namespace

void Space::drawDebug(Bitmap& bitmap) const {
    for (const auto& body : _bodies) {
        for (const Shape& shape : body->shapes()) {
            // Rotation comes before the offset, so the shape turns about the body's origin and not
            // the bitmap's corner.
            drawOutline(bitmap, shape.rotated(body->rotation), body->position,
                        shape.sensor ? kSensorColor : kSolidColor);
        }
    }
    for (const auto& joint : _joints) {
        if (joint->active && joint->body)
            drawLine(bitmap, joint->worldAnchor, joint->body->position, kJointColor);
    }
    for (const Pair& pair : _overlapping) drawLine(bitmap, pair.a->position, pair.b->position, kSensorColor);
    for (const Pair& pair : _colliding)
        drawOutline(bitmap, Shape::box(kContactSize, kContactSize), pair.point, kContactColor);
}

}  // namespace platform::physics
