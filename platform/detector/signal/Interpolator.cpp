/*
 * Evaluates a sampled signal at fractional positions. The constructor tabulates one windowed sinc
 * kernel for each of a set of fractional offsets; a reading picks the kernel nearest to its
 * fraction and takes the dot product with the samples around it. After construction nothing
 * changes, so readings are independent of each other.
 */
#include "platform/detector/signal/Interpolator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mark {
namespace {

constexpr int kZeroCrossings = 12;
constexpr int kPhases = 128;
/// Separate sums, so that the compiler may use vector instructions without reordering additions.
constexpr int kLanes = 4;

// The window falls to zero at `reach`, where the kernel ends. The factor `cutoff` offsets the
// greater width of a low-cutoff kernel, so the signal's level stays about the same.
double windowedSinc(double distance, double cutoff, int reach) {
    const double angle = std::numbers::pi * distance * cutoff;
    const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / reach);
    return cutoff * window * (angle == 0 ? 1 : std::sin(angle) / angle);
}

}  // namespace

Interpolator::Interpolator(double cutoff)
    : _reach(kLanes * static_cast<int>(std::ceil(kZeroCrossings / cutoff / kLanes))) {
    // Includes phase 128, a full sample, because a fraction such as 0.999 rounds up to it.
    for (int phase = 0; phase <= kPhases; ++phase) {
        for (int tap = 1 - _reach; tap <= _reach; ++tap) {
            _kernels.push_back(static_cast<float>(windowedSinc(tap - 1.0 * phase / kPhases, cutoff, _reach)));
        }
    }
}

float Interpolator::at(std::span<const float> samples, double position) const {
    const double whole = std::floor(position);
    const std::ptrdiff_t taps = 2 * _reach;
    const float* kernel = &_kernels[std::lrint((position - whole) * kPhases) * taps];
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(whole) + 1 - _reach;

    std::array<float, kLanes> sums{};
    if (first >= 0 && first + taps <= std::ssize(samples)) {
        const float* nearby = &samples[first];
        for (std::ptrdiff_t tap = 0; tap < taps; tap += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane) sums[lane] += kernel[tap + lane] * nearby[tap + lane];
        }
    } else {
        // Near an edge only the samples that exist are summed, which amounts to silence beyond;
        // wholly outside, the loop is empty and the reading is 0.
        const std::ptrdiff_t end = std::min(first + taps, std::ssize(samples));
        for (auto i = std::max<std::ptrdiff_t>(first, 0); i < end; ++i)
            sums[0] += kernel[i - first] * samples[i];
    }
    return sums[0] + sums[1] + sums[2] + sums[3];
}

std::vector<float> Interpolator::read(std::span<const float> samples, double first, double step,
                                      int count) const {
    std::vector<float> readings(count);
    for (int i = 0; i < count; ++i) readings[i] = at(samples, first + i * step);
    return readings;
}

}  // namespace mark
