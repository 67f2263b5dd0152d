#include "platform/detector/signal/DriftBank.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/detector/signal/Chunk.h"

namespace mark {
namespace {

constexpr int kStepsEachWay = 40;
constexpr double kDriftStep = 250e-6 / kStepsEachWay;

/// Sound that arrives only by reflection has no peak, but it raises a whole stretch of lags: 64 ms here,
/// in taps of the envelope.
constexpr int kDiffuseTaps = 512;
constexpr int kDiffuseStep = kDiffuseTaps / 4;
/// Neighbouring taps are alike; this many in a stretch are independent.
constexpr float kDiffuseFreedom = 260;
/// There are far fewer stretches than lags for noise to be lucky in.
constexpr float kDiffuseBonus = 5;

double driftOf(std::size_t index) {
    return (static_cast<double>(index) - kStepsEachWay) * kDriftStep;
}

struct Arrival {
    float strength;
    int tap;
};

Arrival directArrival(const std::vector<float>& power) {
    const auto peak = std::ranges::max_element(power);
    return {*peak, static_cast<int>(peak - power.begin())};
}

Arrival diffuseArrival(const std::vector<float>& power) {
    std::vector<float> parts;
    for (auto part = power.begin(); part != power.end(); part += kDiffuseStep) {
        parts.push_back(std::reduce(part, part + kDiffuseStep));
    }
    float highest = 1;
    int start = 0;
    for (int first = 0; first < std::ssize(parts); ++first) {
        float sum = 0;
        for (int i = 0; i < kDiffuseTaps / kDiffuseStep; ++i) sum += parts[(first + i) % parts.size()];
        if (sum / kDiffuseTaps <= highest) continue;
        highest = sum / kDiffuseTaps;
        start = first * kDiffuseStep;
    }
    // A late echo may be the loudest by chance, so only the stretch's first half may give the time.
    int loudest = start;
    for (int tap = start; tap < start + kDiffuseTaps / 2; ++tap) {
        if (power[tap % power.size()] > power[loudest % power.size()]) loudest = tap;
    }
    return {kDiffuseFreedom * (highest - 1 - std::log(highest)) + kDiffuseBonus, loudest};
}

}  // namespace

DriftBank::DriftBank(int period) : _sums(2 * kStepsEachWay + 1, Spectrum(period)) {}

void DriftBank::add(std::span<const Spectrum> correlations) {
    ++_chunkCount;
    for (std::size_t i = 0; i < _sums.size(); ++i) {
        _sums[i].delay(driftOf(i) * kChunkSize, kLeak);
        _sums[i].add(correlations[nearestCoarseDrift(driftOf(i))]);
    }
}

void DriftBank::delay(int samples) {
    for (Spectrum& sum : _sums) sum.delay(samples);
}

DriftBank::Peak DriftBank::strongest() const {
    // Neighbouring drifts take some seconds to come apart.
    const std::size_t stride = _chunkCount <= 6 ? 4 : _chunkCount <= 12 ? 2 : 1;
    Peak best{.sum = &_sums[kStepsEachWay]};
    for (std::size_t i = 0; i < _sums.size(); i += stride) {
        const auto power = _sums[i].envelopePower();
        for (const Arrival arrival : {directArrival(power), diffuseArrival(power)}) {
            if (arrival.strength <= best.strength) continue;
            const int period = _sums[i].period();
            best = {arrival.strength, wrap(2 * arrival.tap + period / 2, period) - period / 2, driftOf(i),
                    &_sums[i]};
        }
    }
    return best;
}

}  // namespace mark
