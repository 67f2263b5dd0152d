#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace platform::physics {

using Polygon = std::vector<Point>;

/// A contact takes the larger elasticity of its two sides, capped at 1.
struct Material {
    double elasticity = 0;
    double friction = 1;
    double density = 1;

    static constexpr Material rubber() { return {0.8, 1, 1}; }
    static constexpr Material wood() { return {0.4, 0.3, 0.7}; }
    static constexpr Material ice() { return {0.2, 0.03, 0.9}; }
    static constexpr Material steel() { return {0.2, 0.5, 8}; }
};

/// A circle or a convex polygon, in pixels from its body's origin.
struct Shape {
    static Shape circle(double radius, Point centre = {});
    static Shape polygon(Polygon convex);
    static Shape rectangle(const Rectangle& rectangle);
    /// A rectangle centred on the origin.
    static Shape box(double width, double height);
    static Shape regular(double radius, int sides);

    Shape with(const Material& newMaterial) const;
    Shape asSensor() const;
    /// Turned about the body's origin.
    Shape rotated(double radians) const;
    void translate(Point offset);

    bool isCircle() const { return vertices.empty(); }
    double area() const;
    Point centroid() const;

    Polygon vertices;
    Point centre;
    double radius = 0;

    Material material;
    /// Two shapes collide when the group of each shares a bit with the mask of the other.
    int group = 1;
    int mask = ~0;
    /// Never collides; reports overlap with every solid shape instead, whatever its group.
    bool sensor = false;
};

}  // namespace platform::physics
