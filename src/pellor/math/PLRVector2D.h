#pragma once

#include <array>

#include "platform/core/Geometry.h"

namespace vorlax {
using namespace platform;

/// A point with the operations of a vector. Angles are radians. The `void` operations work in place.
struct PLRVector2D : Point {
    PLRVector2D(double x, double y) : Point{x, y} {}
    PLRVector2D(Point point = {}) : Point(point) {}

    void polar(double magnitude, double radians) { *this = Point::polar(magnitude, radians); }
    std::array<double, 2> getVector() const { return {x, y}; }
    double getAngle() const { return angle(); }
    void setAngle(double radians) { polar(length(), radians); }
    double getMagnitude() const { return length(); }
    void setMagnitude(double magnitude) { polar(magnitude, angle()); }

    void invert() { scale(-1); }
    void invertX() { x = -x; }
    void invertY() { y = -y; }
    void scale(double factor) { *this = multiply(factor); }
    void minusEq(Point other) { *this = minus(other); }
    void addEq(Point other) { *this = add(other); }
    void multiplyEq(double factor) { scale(factor); }
    void convertToNormal() { *this = {-y, x}; }
    /// In place. The zero vector becomes NaN.
    PLRVector2D& normalise() { return *this = *this / length(); }

    PLRVector2D clone() const { return *this; }
    PLRVector2D minus(Point other) const { return *this - other; }
    PLRVector2D add(Point other) const { return *this + other; }
    PLRVector2D multiply(double factor) const { return *this * factor; }
    PLRVector2D rotate(double radians) const { return rotated(radians); }

    double dotProduct(Point other) const { return x * other.x + y * other.y; }
    double vectorProduct(Point other) const { return x * other.y - y * other.x; }
    /// The signed turn from this vector to `other`. Normalises both.
    double angleBetween(PLRVector2D& other);
    /// Normalises the axis.
    double projectionOn(PLRVector2D& axis) const { return dotProduct(axis.normalise()); }
};

}  // namespace vorlax
