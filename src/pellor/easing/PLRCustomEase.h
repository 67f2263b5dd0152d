#pragma once

#include <string_view>

#include "pellor/easing/PLRBezier.h"
#include "platform/core/Geometry.h"
#include "platform/tween/Ease.h"

namespace vorlax {
using namespace platform;

/// Reads the hand-drawn ease curves of animation sheets. They do not drive tweens: such frames move evenly.
struct PLRCustomEase {
    struct Segment {
        double s, cp, e;
    };

    /// Always an empty function.
    static EaseFunction create(std::string_view) { return {}; }

    /// The x, y pairs of a comma-separated list, truncated to three decimals.
    static std::vector<Point> readPoints(std::string_view curve);
    /// The curves "x" and "y" from the origin by way of the points, truncated to four decimals.
    static PLRBezier::Curves toBeziers(const std::vector<Point>& points);
    static std::vector<Segment> toSegments(const std::vector<PLRBezier::Segment>& curve);
};

}  // namespace vorlax
