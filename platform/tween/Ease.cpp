#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace platform {
namespace {

double out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}

double inOut(double (*in)(double), double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

// clang-format off
double Ease::linear(double t)     { return t; }
double Ease::quadIn(double t)     { return t * t; }
double Ease::quadOut(double t)    { return out(quadIn, t); }
double Ease::quadInOut(double t)  { return inOut(quadIn, t); }
double Ease::cubicIn(double t)    { return t * t * t; }
double Ease::cubicOut(double t)   { return out(cubicIn, t); }
double Ease::cubicInOut(double t) { return inOut(cubicIn, t); }
double Ease::quartIn(double t)    { return t * t * t * t; }
double Ease::quartOut(double t)   { return out(quartIn, t); }
double Ease::quartInOut(double t) { return inOut(quartIn, t); }
double Ease::quintIn(double t)    { return t * t * t * t * t; }
double Ease::quintOut(double t)   { return out(quintIn, t); }
double Ease::quintInOut(double t) { return inOut(quintIn, t); }
double Ease::backOut(double t)    { return out(backIn, t); }
// clang-format on

double Ease::backIn(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double Ease::backInOut(double t) {
    return t < 0.5 ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
}

double Ease::elasticOut(double t) {
    constexpr double kPeriod = 0.3;
    return 1 + std::exp2(-10 * t) * std::sin((t - kPeriod / 4) * 2 * kPi / kPeriod);
}

EaseFunction Ease::rough(double strength, int points) {
    constexpr double kSwing = 0.4;
    std::vector<Point> corners{{0, 0}, {1, 1}};
    for (int i = 0; i < points; ++i) {
        const double t = Random::next();
        corners.push_back({t, t + (Random::next() - 0.5) * strength * kSwing});
    }
    std::ranges::stable_sort(corners, {}, &Point::x);
    return [corners](double t) {
        const auto next = std::ranges::upper_bound(corners, t, {}, &Point::x);
        if (next == corners.begin() || next == corners.end()) return t;
        const Point previous = *(next - 1);
        return std::lerp(previous.y, next->y, (t - previous.x) / (next->x - previous.x));
    };
}

}  // namespace platform
