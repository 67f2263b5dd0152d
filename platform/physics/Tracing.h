#pragma once

#include <vector>

#include "platform/physics/Shape.h"

namespace platform::physics {

/// A field that is negative inside a shape and positive outside it.
class IsoFunction {
public:
    virtual ~IsoFunction() = default;
    virtual double iso(double x, double y) const = 0;
};

/// The closed outlines, of holes too, on which the field is 0 (marching squares). `quality` is the number of
/// halvings that place each point.
std::vector<Polygon> traceOutlines(const IsoFunction& field, const Rectangle& bounds, Point cellSize,
                                   int quality);

/// Drops the points that the outline passes within `tolerance` of anyway (Douglas-Peucker).
Polygon simplify(const Polygon& outline, double tolerance);

/// Cuts what lies inside an odd number of the outlines into trapezoids.
std::vector<Polygon> convexPieces(const std::vector<Polygon>& outlines);

}  // namespace platform::physics
