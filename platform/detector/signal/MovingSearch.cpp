/*
 * Finds a mark whose lag wanders, in two stages. Each added chunk extends the best path into every
 * envelope tap and records the step taken. A search then takes the best final tap, retraces its
 * steps through the history, lines up each chunk by the lag its path had there, and lets the
 * decoder judge the resulting blocks. Chunks must therefore be added in the order in which the
 * history holds them.
 */
#include "platform/detector/signal/MovingSearch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "platform/detector/signal/Decoder.h"
#include "platform/detector/signal/RoomFilter.h"

namespace mark {
namespace {

// One tap of the envelope is two samples, so lags are twice the tap.
constexpr int kTapCount = kBlockSize / 2;
/// Two taps are 8.6 cm of sound.
constexpr int kFurthestStep = 2;
// A path of constant power p levels off at p / (1 - 0.93), about 14 p.
constexpr float kLeak = 0.93f;
constexpr std::size_t kChunksKept = 24;
constexpr double kLeastDeviations = 8;
/// A path that passes the gate counts as a steady peak that just passes its own: the data must do the rest.
constexpr float kPilotStrength = 14;

double deviationsAboveMean(const std::vector<float>& values, double value) {
    const auto count = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double variance = 0;
    for (const float each : values) variance += (each - mean) * (each - mean) / count;
    // Equal scores, as before the first chunk, give 0 and so fail the gate.
    return variance > 0 ? (value - mean) / std::sqrt(variance) : 0;
}

/// Filters a chunk by its own direct sound and adds it to the one or two blocks that it lies in.
void addToBlocks(std::map<std::int64_t, Spectrum>& blocks, std::span<const float> samples,
                 std::int64_t position, const Spectrum& pilot) {
    // `position` already has the path's lag taken off, so the direct sound lies at lag 0.
    const Spectrum filter =
        directFilter(Spectrum::of(layIntoBlock(samples, position)).correlatedWith(pilot), 0);
    while (!samples.empty()) {
        // Cuts at the block boundary, since each block carries its own shift of the data. From
        // position -100, the first 100 samples go to block -1 and the rest to block 0.
        const auto count =
            std::min<std::ptrdiff_t>(std::ssize(samples), kBlockSize - wrap(position, kBlockSize));
        const Spectrum part = Spectrum::of(layIntoBlock(samples.first(count), position));
        blocks.try_emplace(blockOf(position), kBlockSize).first->second.add(part.correlatedWith(filter));
        samples = samples.subspan(count);
        position += count;
    }
}

}  // namespace

// Keeps a reference to `code`, which must outlive the search.
MovingSearch::MovingSearch(const Code& code) : _code(code), _pathScores(kTapCount) {}

void MovingSearch::add(std::span<const Spectrum> correlations) {
    std::vector<std::vector<float>> powers;
    for (const Spectrum& correlation : correlations) powers.push_back(correlation.envelopePower());

    std::vector<float> scores(kTapCount);
    std::vector<Step> steps(kTapCount);
    for (int tap = 0; tap < kTapCount; ++tap) {
        Step& step = steps[tap];
        const auto scoreFrom = [&](int offset) { return _pathScores[wrap(tap + offset, kTapCount)]; };
        for (std::int8_t offset = -kFurthestStep; offset <= kFurthestStep; ++offset) {
            // A tie with offset 0 keeps the path where it is.
            if (scoreFrom(offset) > scoreFrom(step.fromTap)) step.fromTap = offset;
        }
        for (std::size_t drift = 1; drift < powers.size(); ++drift) {
            if (powers[drift][tap] > powers[step.coarseDrift][tap])
                step.coarseDrift = static_cast<std::uint8_t>(drift);
        }
        // Goes into a separate vector, because neighbouring taps still need the previous chunk's
        // scores.
        scores[tap] = kLeak * scoreFrom(step.fromTap) + powers[step.coarseDrift][tap];
    }
    _pathScores = std::move(scores);
    _steps.push_back(std::move(steps));
    if (_steps.size() > kChunksKept) _steps.pop_front();
}

std::optional<Alignment> MovingSearch::find(const History& history) const {
    const auto best = std::ranges::max_element(_pathScores);
    if (deviationsAboveMean(_pathScores, *best) < kLeastDeviations) return std::nullopt;

    const std::int64_t lastTap = best - _pathScores.begin();
    std::map<std::int64_t, Spectrum> blocksByNumber;
    std::int64_t tap = lastTap;
    auto chunk = history.rbegin();
    for (auto steps = _steps.rbegin(); steps != _steps.rend() && chunk != history.rend(); ++steps, ++chunk) {
        const Step step = (*steps)[wrap(tap, kTapCount)];
        addToBlocks(blocksByNumber, chunk->steadied[step.coarseDrift], chunk->start - 2 * tap, _code.pilot());
        // Left unwrapped on purpose: going from tap 0 to -1 moves the position by two samples,
        // whereas tap 8191 would put the chunk a whole block earlier.
        tap += step.fromTap;
    }

    std::vector<Spectrum> blocks;
    for (auto& [number, block] : blocksByNumber) blocks.push_back(std::move(block));
    const auto reading = decode(_code, blocks, kPilotStrength);
    if (!reading) return std::nullopt;
    // The keys survive the move of the spectra. If the newest block has number 3 and is read as
    // 1003, the lag drops by 1000 blocks, which puts the programme 1024 s further on.
    return Alignment{reading->contentId,
                     2 * lastTap + (blocksByNumber.rbegin()->first - reading->lastBlock) * kBlockSize};
}

}  // namespace mark
