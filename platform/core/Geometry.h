#pragma once

#include <cmath>

namespace platform {

/// A place or a vector. x grows rightwards and y downwards, so angles count clockwise.
struct Point {
    double x = 0;
    double y = 0;

    static Point polar(double length, double angle) {
        return {length * std::cos(angle), length * std::sin(angle)};
    }
    double length() const { return std::sqrt(x * x + y * y); }
    double angle() const { return std::atan2(y, x); }
    Point rotated(double radians) const {
        const double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// Empty where the two do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest rectangle round both.
    Rectangle united(const Rectangle& other) const;
    Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    bool operator==(const Rectangle&) const = default;
};

/// An affine transformation: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the transformed rectangle.
    Rectangle apply(const Rectangle& rectangle) const;

    /// This transformation followed by `next`.
    Matrix then(const Matrix& next) const {
        const Point origin = next.apply(Point{tx, ty});
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                origin.x,
                origin.y};
    }

    /// A matrix that flattens the plane has no inverse; its result maps every point to NaN.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
