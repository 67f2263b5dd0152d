#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vorlax {

/// Turns lists of values into chains of quadratic curves.
struct PLRBezier {
    /// Start, control and end.
    using Segment = std::array<double, 3>;
    using Values = std::map<std::string, std::vector<double>>;
    using Curves = std::map<std::string, std::vector<Segment>>;

    /// The curve passes through every value if `through` is set; otherwise the inner ones are its control
    /// points.
    static Curves parseBeziers(const Values& properties, bool through = false);
};

}  // namespace vorlax
