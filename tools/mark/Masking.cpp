#include "tools/mark/Masking.h"

#include <algorithm>
#include <cmath>

namespace mark {
namespace {

constexpr double kSpreadDecibelsPerBandwidth = -4;
/// The ear stays deaf for a while after a sound, but hardly before it: -3 dB and +6 dB a frame.
constexpr float kFastestFall = 0.5f;
constexpr float kFastestRise = 4;
/// Where a rise out of silence starts, as a share of the sound that ends the silence.
constexpr float kOnset = 0.01f;
constexpr float kSilence = 1e-15f;

/// The equivalent rectangular bandwidth of the ear's filter.
double auditoryBandwidth(double hertz) {
    return 24.7 + 0.108 * hertz;
}

}  // namespace

Masking::Masking(double binHz, int binCount) : _level(binCount) {
    for (int bin = 0; bin < binCount; ++bin) {
        const double width = auditoryBandwidth(bin * binHz) / binHz;
        const auto reach = static_cast<int>(std::lround(width));
        const auto spread = static_cast<float>(std::pow(10, kSpreadDecibelsPerBandwidth / 10 / width));
        _bands.push_back({std::max(0, bin - reach), bin + reach, spread});
    }
}

const std::vector<float>& Masking::next(std::span<const Complex> bins) {
    std::vector<double> powerBelow(_bands.back().last + 2);
    for (std::size_t bin = 1; bin < powerBelow.size(); ++bin)
        powerBelow[bin] = powerBelow[bin - 1] + std::norm(bins[bin - 1]);

    float spread = 0;
    for (std::size_t bin = 0; bin < _bands.size(); ++bin) {
        const Band& band = _bands[bin];
        const double smoothed =
            (powerBelow[band.last + 1] - powerBelow[band.first]) / (band.last + 1 - band.first);
        spread = std::max(static_cast<float>(smoothed), spread * band.spread);
        float& level = _level[bin];
        level = std::clamp(spread, level * kFastestFall, std::max(level, spread * kOnset) * kFastestRise);
        if (level < kSilence) level = 0;
    }
    return _level;
}

}  // namespace mark
