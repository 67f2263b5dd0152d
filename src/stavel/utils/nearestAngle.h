#pragma once

#include <cmath>

namespace vorlax {

/// The multiple of `step` nearest to `angle`; a tie goes to the lower one.
inline double nearestAngle(double angle, double step) {
    const double lower = std::floor(angle / step) * step;
    const double upper = lower + step;
    return angle - lower <= upper - angle ? lower : upper;
}

}  // namespace vorlax
