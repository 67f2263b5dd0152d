#pragma once

#include "platform/detector/signal/Chunk.h"
#include "platform/detector/signal/Code.h"
#include "platform/detector/signal/DriftBank.h"

namespace mark {

/// Stays with a programme that has been found. Knowing what comes next, it needs to check only that, which
/// is far cheaper and more sensitive than a search. It goes by the data alone: the pilot would still fit
/// after a skip of whole blocks.
class Tracker {
public:
    Tracker(const Code& code, Alignment alignment);

    /// Takes the next chunk. True when the sound since the last such answer shows that the programme is
    /// still where `alignment` says.
    bool confirms(const Chunk& chunk);
    Alignment alignment() const { return _alignment; }

private:
    std::vector<Spectrum> correlate(const Chunk& chunk) const;
    void recentre(int lag);

    const Code& _code;
    Alignment _alignment;
    DriftBank _bank;
    /// The room as the chunks so far show it, and the drift and the lag that they show it at.
    Spectrum _room;
    double _drift = 0;
    int _peakLag = 0;
    float _evidence = 0;
};

}  // namespace mark
