#include "platform/detector/signal/Decoder.h"

#include <array>
#include <cmath>
#include <numeric>

namespace mark {
namespace {

// Evidence is a log-likelihood: half the square of a score in standard deviations.

/// Of the data alone (6.5 deviations); noise reaches about 13 somewhere in the table.
constexpr double kLeastEvidence = 21;
/// Of pilot and data together. Noise reaches about 37 once in ten hours.
constexpr double kLeastJointEvidence = 44;
/// Over the runner-up, which may share its strongest blocks with the best place by chance.
constexpr double kLeastLead = 12;

struct Ranking {
    Reading best;
    float bestScore = 0;
    float secondScore = 0;
};

Ranking rankPlaces(const Code& code, const std::vector<std::vector<float>>& scoresByShift) {
    Ranking ranking;
    for (int lastBlock = 0; lastBlock < kBlockCount; ++lastBlock) {
        std::array<float, kContentIdCount> sums{};
        std::int64_t block = lastBlock - std::ssize(scoresByShift);
        for (const auto& scores : scoresByShift) {
            const std::uint16_t* shifts = code.shifts(++block).data();
            const float* scoreOf = scores.data();
            float* sum = sums.data();
            for (int id = 0; id < kContentIdCount; ++id) sum[id] += scoreOf[shifts[id]];
        }
        for (int id = 0; id < kContentIdCount; ++id) {
            if (sums[id] <= ranking.secondScore) continue;
            ranking.secondScore = std::min(sums[id], ranking.bestScore);
            if (sums[id] <= ranking.bestScore) continue;
            ranking.bestScore = sums[id];
            ranking.best = {id, lastBlock};
        }
    }
    return ranking;
}

}  // namespace

std::optional<Reading> decode(const Code& code, std::span<const Spectrum> blocks, float pilotStrength) {
    std::vector<std::vector<float>> scoresByShift;
    double variance = 0;
    for (const Spectrum& block : blocks) {
        const auto& scores = scoresByShift.emplace_back(block.correlatedWith(code.data()).samples());
        variance += std::inner_product(scores.begin(), scores.end(), scores.begin(), 0.0) / kBlockSize;
    }
    if (variance == 0) return std::nullopt;

    const Ranking ranking = rankPlaces(code, scoresByShift);
    const auto evidenceOf = [variance](double score) { return score * score / (2 * variance); };
    const double evidence = evidenceOf(ranking.bestScore);
    const bool isSure = evidence >= kLeastEvidence && evidence + pilotStrength >= kLeastJointEvidence &&
                        evidence - evidenceOf(ranking.secondScore) >= kLeastLead;
    return isSure ? std::optional(ranking.best) : std::nullopt;
}

}  // namespace mark
