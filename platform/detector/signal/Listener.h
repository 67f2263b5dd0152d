#pragma once

#include "platform/detector/signal/Fix.h"
#include "platform/detector/signal/MovingSearch.h"
#include "platform/detector/signal/Resampler.h"
#include "platform/detector/signal/SteadySearch.h"
#include "platform/detector/signal/Tracker.h"
#include "platform/detector/signal/Whitener.h"

namespace mark {

/// Turns sound into fixes: it searches until it finds a programme, tracks it, and searches again whenever
/// the tracker has heard nothing for a while. The result depends on the sound only, not on how it is cut up.
class Listener {
public:
    Listener(Keys keys, int sampleRate);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Takes more mono sound and answers the latest fix in it, if any. There are at most two a second,
    /// timed from the first sample heard.
    std::optional<Fix> hear(std::span<const float> samples);

private:
    struct Search {
        SteadySearch steady;
        MovingSearch moving;
    };

    bool take(Chunk chunk);
    std::optional<Alignment> search();
    void addToSearch(const Chunk& chunk);
    void startTracking(Alignment alignment);

    Code _code;
    Resampler _resampler;
    Whitener _whitener;
    std::vector<float> _whitened;
    std::int64_t _samplesTaken = 0;
    /// The sound since the last fix.
    History _unexplained;
    std::optional<Search> _search;
    std::optional<Tracker> _tracker;
};

}  // namespace mark
