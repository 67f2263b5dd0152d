#include "platform/detector/signal/Listener.h"

namespace mark {
namespace {

/// The tracker is given 2.5 s, the length of a pause in speech, before the costly search joins in.
constexpr std::size_t kChunksBeforeSearch = 5;
/// After 10 s it is dropped: left to itself it would some day take noise for the programme.
constexpr std::size_t kChunksBeforeGivingUp = 20;
constexpr std::size_t kChunksKept = 36;

double seconds(std::int64_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

}  // namespace

Listener::Listener(Keys keys, int sampleRate) : _code(keys), _resampler(sampleRate) {}

std::optional<Fix> Listener::hear(std::span<const float> samples) {
    const auto more = _whitener.push(_resampler.push(samples));
    _whitened.insert(_whitened.end(), more.begin(), more.end());

    std::optional<Fix> fix;
    auto next = _whitened.begin();
    for (; _whitened.end() - next >= kChunkSize; next += kChunkSize) {
        const bool isHeard = take(Chunk(_samplesTaken, {next, next + kChunkSize}));
        _samplesTaken += kChunkSize;
        if (!isHeard) continue;
        const Alignment alignment = _tracker->alignment();
        fix = Fix{alignment.contentId, seconds(_samplesTaken - alignment.lag), seconds(_samplesTaken)};
    }
    _whitened.erase(_whitened.begin(), next);
    return fix;
}

bool Listener::take(Chunk chunk) {
    _unexplained.push_back(std::move(chunk));
    if (_unexplained.size() > kChunksKept) _unexplained.pop_front();
    if (_unexplained.size() >= kChunksBeforeGivingUp) _tracker.reset();

    if (!_tracker || !_tracker->confirms(_unexplained.back())) {
        if (_tracker && _unexplained.size() < kChunksBeforeSearch) return false;
        const auto found = search();
        if (!found) return false;
        startTracking(*found);
    }
    _unexplained.clear();
    _search.reset();
    return true;
}

std::optional<Alignment> Listener::search() {
    if (_search) {
        addToSearch(_unexplained.back());
    } else {
        _search.emplace(Search{SteadySearch(_code), MovingSearch(_code)});
        for (const Chunk& chunk : _unexplained) addToSearch(chunk);
    }
    const auto found = _search->steady.find(_unexplained);
    return found ? found : _search->moving.find(_unexplained);
}

void Listener::addToSearch(const Chunk& chunk) {
    std::vector<Spectrum> correlations;
    for (const auto& samples : chunk.steadied) {
        correlations.push_back(
            Spectrum::of(layIntoBlock(samples, chunk.start)).correlatedWith(_code.pilot()));
    }
    _search->steady.add(correlations);
    _search->moving.add(correlations);
}

void Listener::startTracking(Alignment alignment) {
    // The sound that the programme was found in teaches the tracker the room.
    _tracker.emplace(_code, alignment);
    for (const Chunk& chunk : _unexplained) _tracker->confirms(chunk);
}

}  // namespace mark
