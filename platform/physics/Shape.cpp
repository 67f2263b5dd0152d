/*
 * Builds circles and convex polygons as plain values and measures them. An empty vertex list is
 * what marks a circle, so moving and turning treat the centre and the vertices alike. A polygon's
 * area and centroid both come from one fan of triangles around corner 0.
 */
#include "platform/physics/Shape.h"

#include "platform/core/Numbers.h"

namespace platform::physics {
namespace {

/// Calls `visit` with the signed area and the centroid of each triangle of a fan.
template <class Visit>
void forEachTriangle(const Polygon& vertices, Visit visit) {
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const Point u = vertices[i - 1] - vertices[0];
        const Point v = vertices[i] - vertices[0];
        // The sign follows the winding: (0, 0), (2, 0), (0, 2) give 2, and the reverse order gives
        // -2.
        visit((u.x * v.y - u.y * v.x) / 2, vertices[0] + (u + v) / 3);
    }
}

}  // namespace

Shape Shape::circle(double radius, Point centre) {
    return {.centre = centre, .radius = radius};
}

Shape Shape::polygon(Polygon convex) {
    return {.vertices = std::move(convex)};
}

Shape Shape::rectangle(const Rectangle& r) {
    return polygon({{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
}

Shape Shape::box(double width, double height) {
    return rectangle({-width / 2, -height / 2, width, height});
}

Shape Shape::regular(double radius, int sides) {
    Polygon corners;
    // With no sides the list stays empty, and the result counts as a circle of radius 0.
    for (int i = 0; i < sides; ++i) corners.push_back(Point::polar(radius, 2 * kPi * i / sides));
    return polygon(std::move(corners));
}

Shape Shape::with(const Material& newMaterial) const {
    Shape shape = *this;
    shape.material = newMaterial;
    return shape;
}

Shape Shape::asSensor() const {
    Shape shape = *this;
    shape.sensor = true;
    return shape;
}

Shape Shape::rotated(double radians) const {
    Shape shape = *this;
    shape.centre = centre.rotated(radians);
    for (Point& vertex : shape.vertices) vertex = vertex.rotated(radians);
    return shape;
}

void Shape::translate(Point offset) {
    centre = centre + offset;
    for (Point& vertex : vertices) vertex = vertex + offset;
}

double Shape::area() const {
    if (isCircle()) return kPi * radius * radius;
    double total = 0;
    forEachTriangle(vertices, [&](double area, Point) { total += area; });
    return std::abs(total);
}

Point Shape::centroid() const {
    double total = 0;
    Point moment;
    forEachTriangle(vertices, [&](double area, Point middle) {
        total += area;
        moment = moment + middle * area;
    });
    // The sign cancels in the division, so either winding gives the same point. A circle has no
    // triangles and a flat polygon totals 0; both give `centre`.
    return total != 0 ? moment / total : centre;
}

}  // namespace platform::physics
