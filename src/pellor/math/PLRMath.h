#pragma once

#include "pellor/math/PLRBitMath.h"
#include "platform/core/Geometry.h"

namespace vorlax {
using namespace platform;

struct PLRMath {
    /// Truncated to a whole number.
    static double distance(double x1, double y1, double x2, double y2) {
        return static_cast<double>(PLRBitMath::abs(Point{x1 - x2, y1 - y2}.length()));
    }
    static double distance(Point a, Point b) { return distance(a.x, a.y, b.x, b.y); }

    /// The direction from the second point to the first, in radians.
    static double angle(double x1, double y1, double x2, double y2) { return std::atan2(y1 - y2, x1 - x2); }
};

}  // namespace vorlax
