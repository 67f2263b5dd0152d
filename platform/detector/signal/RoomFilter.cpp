/*
 * Builds matched filters from a measured response. Both functions turn the response into complex
 * taps, keep those near the given lag, and transform them back. One weights a long stretch of
 * echoes by how far they exceed the noise; the other takes a few taps unweighted.
 */
#include "platform/detector/signal/RoomFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/detector/signal/Format.h"

namespace mark {
namespace {

constexpr int kEarliestEcho = -kSampleRate * 40 / 1000;
constexpr int kLatestEcho = kSampleRate * 240 / 1000;
constexpr int kSmoothingReach = 256;
/// A tap this many times above its surroundings is an arrival of its own, and keeps its own power.
constexpr float kDistinctArrival = 6;
constexpr int kDirectReach = 2;

/// The median shrugs off the taps that hold the response; for noise it is ln 2 times the mean.
float noisePower(std::vector<float> power) {
    // Works on a copy, as finding the median reorders the taps.
    const auto middle = power.begin() + std::ssize(power) / 2;
    std::ranges::nth_element(power, middle);
    return *middle / std::numbers::ln2_v<float>;
}

}  // namespace

Spectrum roomFilter(const Spectrum& response, int lag) {
    const int period = response.period();
    const auto taps = response.analytic();
    std::vector<float> power(period);
    std::ranges::transform(taps, power.begin(), [](Complex tap) { return std::norm(tap); });
    const float noise = noisePower(power);
    const auto powerAt = [&](int tap) { return power[wrap(tap, period)]; };

    const int first = lag + kEarliestEcho;
    // Stops after one period, so that no tap is visited twice.
    const int end = std::min(lag + kLatestEcho, first + period);
    // A running sum over the 512 taps around the current one, updated at the end of each step.
    double nearby = 0;
    for (int tap = first - kSmoothingReach; tap < first + kSmoothingReach; ++tap) nearby += powerAt(tap);

    std::vector<Complex> filter(period);
    for (int tap = first; tap < end; ++tap) {
        const auto smoothed = static_cast<float>(nearby / (2 * kSmoothingReach));
        const float expected = powerAt(tap) > kDistinctArrival * smoothed ? powerAt(tap) : smoothed;
        // The weight is the share of power that is not noise: 0.75 at four times the noise. Weaker
        // taps stay zero, which also avoids dividing zero by zero in silence.
        if (expected > noise)
            filter[wrap(tap, period)] =
                taps[wrap(tap, period)] * (1 - noise / expected) / static_cast<float>(period);
        nearby += powerAt(tap + kSmoothingReach) - powerAt(tap - kSmoothingReach);
    }
    return Spectrum::ofAnalytic(filter);
}

Spectrum directFilter(const Spectrum& response, int lag) {
    const int period = response.period();
    const auto taps = response.analytic();
    std::vector<Complex> filter(period);
    for (int tap = lag - kDirectReach; tap <= lag + kDirectReach; ++tap) {
        // The transforms are not normalised, so a round trip multiplies by the period; this undoes
        // it.
        filter[wrap(tap, period)] = taps[wrap(tap, period)] / static_cast<float>(period);
    }
    return Spectrum::ofAnalytic(filter);
}

}  // namespace mark
