/*
 * Builds each named list of values into a chain of segments in which every segment starts where
 * the previous one ended. Fewer than two values give an empty chain.
 */
#include "pellor/easing/PLRBezier.h"

namespace vorlax {

namespace {

using Segments = std::vector<PLRBezier::Segment>;

// Joints lie midway between neighbouring inner values. For example, 0, 4, 8, 10 gives {0, 4, 6}
// and {6, 8, 10}.
Segments curveNear(const std::vector<double>& values) {
    Segments segments;
    double start = values.front();
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        const bool isLast = i + 2 == values.size();
        const double end = isLast ? values.back() : (values[i] + values[i + 1]) / 2;
        segments.push_back({start, values[i], end});
        start = end;
    }
    return segments;
}

// Needs at least three values, which `curveOf` ensures. For example, 0, 2, 8 gives {0, 0, 2} and
// {2, 4, 8}.
Segments curveThrough(const std::vector<double>& values) {
    Segments segments;
    double control = values[1] - (values[2] - values[0]) / 4;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        segments.push_back({values[i], control, values[i + 1]});
        // Mirrored in the joint, which keeps the slope there.
        control = 2 * values[i + 1] - control;
    }
    return segments;
}

Segments curveOf(const std::vector<double>& values, bool through) {
    if (values.size() < 2) return {};
    // A control point at the middle makes the segment a straight, even line.
    if (values.size() == 2) return {{values[0], (values[0] + values[1]) / 2, values[1]}};
    return through ? curveThrough(values) : curveNear(values);
}

}  // namespace

PLRBezier::Curves PLRBezier::parseBeziers(const Values& properties, bool through) {
    Curves curves;
    for (const auto& [name, values] : properties) curves[name] = curveOf(values, through);
    return curves;
}

}  // namespace vorlax
