/*
 * Takes a curve from text to points, from points to one chain of segments per coordinate, and from
 * a chain to segments with named fields. Precision is cut at the first two stages.
 */
#include "pellor/easing/PLRCustomEase.h"

#include "platform/core/Numbers.h"
#include "utils/Xml.h"

namespace vorlax {

namespace {

// Cuts towards zero instead of rounding: 0.1239 at three decimals becomes 0.123.
double truncated(double value, int decimals) {
    const double steps = std::pow(10, decimals);
    return toInt32(value * steps) / steps;
}

}  // namespace

std::vector<Point> PLRCustomEase::readPoints(std::string_view curve) {
    const std::vector<std::string> numbers = splitList(curve);
    std::vector<Point> points;
    // A number left over without a partner is dropped.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        points.push_back({truncated(toNumber(numbers[i]), 3), truncated(toNumber(numbers[i + 1]), 3)});
    }
    return points;
}

PLRBezier::Curves PLRCustomEase::toBeziers(const std::vector<Point>& points) {
    // The origin counts as a value, so one point already gives a straight segment, while no points
    // give empty curves.
    PLRBezier::Values coordinates{{"x", {0}}, {"y", {0}}};
    for (const Point& point : points) {
        coordinates["x"].push_back(point.x);
        coordinates["y"].push_back(point.y);
    }
    PLRBezier::Curves curves = PLRBezier::parseBeziers(coordinates);
    for (auto& [coordinate, curve] : curves) {
        for (PLRBezier::Segment& segment : curve) {
            for (double& value : segment) value = truncated(value, 4);
        }
    }
    return curves;
}

std::vector<PLRCustomEase::Segment> PLRCustomEase::toSegments(const std::vector<PLRBezier::Segment>& curve) {
    std::vector<Segment> segments;
    segments.reserve(curve.size());
    for (const auto& [start, control, end] : curve) segments.push_back({start, control, end});
    return segments;
}

}  // namespace vorlax
