#include "platform/detector/signal/Tracker.h"

#include <algorithm>
#include <cmath>

#include "platform/detector/signal/RoomFilter.h"

namespace mark {
namespace {

/// The lags watched: 64 ms to either side.
constexpr int kWindow = 2048;
/// The strongest arrival may wander this far from the middle of the window before the window follows it.
constexpr int kSlack = 32;
constexpr float kReliablePeak = 20;

/// A cumulative-sum test on each chunk's agreement with the room, which is in standard deviations.
constexpr float kDoubtPerChunk = 0.5f;
constexpr float kEnoughEvidence = 7;

/// A moving phone agrees with no room, but one chunk may show the direct sound by itself.
constexpr int kMovingReachTaps = 12;
constexpr float kClearPeak = 14;

float agreement(const Spectrum& correlation, const Spectrum& room) {
    const Spectrum match = correlation.correlatedWith(room);
    double sum = 0;
    double variance = 0;
    for (const std::complex<double> bin : match.bins()) {
        sum += bin.real();
        variance += std::norm(bin) / 2;
    }
    return variance > 0 ? static_cast<float>(sum / std::sqrt(variance)) : 0;
}

bool hasClearPeak(const Spectrum& correlation, int lag) {
    const auto power = correlation.envelopePower();
    for (int tap = lag / 2 - kMovingReachTaps; tap <= lag / 2 + kMovingReachTaps; ++tap) {
        if (power[wrap(tap, kWindow / 2)] > kClearPeak) return true;
    }
    return false;
}

}  // namespace

Tracker::Tracker(const Code& code, Alignment alignment)
    : _code(code), _alignment(alignment), _bank(kWindow), _room(kWindow) {}

bool Tracker::confirms(const Chunk& chunk) {
    const auto correlations = correlate(chunk);
    _room.delay(_drift * kChunkSize);
    _evidence = std::max(
        0.f, _evidence + agreement(correlations[nearestCoarseDrift(_drift)], _room) - kDoubtPerChunk);
    const auto isClear = [this](const Spectrum& correlation) { return hasClearPeak(correlation, _peakLag); };
    const bool isConfirmed = _evidence > kEnoughEvidence || std::ranges::any_of(correlations, isClear);
    if (isConfirmed) _evidence = 0;

    _bank.add(correlations);
    const DriftBank::Peak peak = _bank.strongest();
    _room = roomFilter(*peak.sum, peak.lag);
    _drift = peak.drift;
    if (peak.strength > kReliablePeak) _peakLag = peak.lag;
    if (isConfirmed && std::abs(_peakLag) > kSlack) recentre(_peakLag);
    return isConfirmed;
}

std::vector<Spectrum> Tracker::correlate(const Chunk& chunk) const {
    // The chunk lies in the middle of a block's worth of reference, so no lag of interest wraps round.
    constexpr int kMargin = (kBlockSize - kChunkSize) / 2;
    const Spectrum expected = Spectrum::of(
        _code.dataPart(_alignment.contentId, chunk.start - _alignment.lag - kMargin, kBlockSize));

    std::vector<Spectrum> correlations;
    for (const auto& samples : chunk.steadied) {
        auto taps = Spectrum::of(layIntoBlock(samples, kMargin)).correlatedWith(expected).analytic();
        taps.erase(taps.begin() + kWindow / 2, taps.end() - kWindow / 2);
        correlations.push_back(Spectrum::ofAnalytic(taps));
    }
    return correlations;
}

void Tracker::recentre(int lag) {
    _alignment.lag += lag;
    _bank.delay(-lag);
    _room.delay(-lag);
    _peakLag -= lag;
}

}  // namespace mark
