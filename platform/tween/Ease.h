#pragma once

#include <functional>

namespace platform {

/// Maps the share of the time that has passed to the share of the way.
using EaseFunction = std::function<double(double)>;

/// Power 1 is `quad`, 2 `cubic`, 3 `quart` and 4 `quint`.
struct Ease {
    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticOut(double t);

    /// A straight line shaken at `points` random places.
    static EaseFunction rough(double strength, int points);
};

}  // namespace platform
