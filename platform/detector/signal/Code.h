#pragma once

#include "platform/detector/signal/Format.h"
#include "platform/detector/signal/Spectrum.h"

namespace mark {

/// What the broadcaster and the listener both derive from the keys: two noise sequences and the table of
/// shifts. Any change to how they are derived makes every recording marked so far unreadable.
class Code {
public:
    explicit Code(Keys keys);

    const Spectrum& pilot() const { return _pilot; }
    const Spectrum& data() const { return _data; }

    /// By how many samples the data sequence is delayed in a block, for each content id.
    std::span<const std::uint16_t, kContentIdCount> shifts(std::int64_t block) const;

    /// `count` samples of a programme's data part, from sample `first` of the programme on.
    std::vector<float> dataPart(int contentId, std::int64_t first, int count) const;
    /// The same with the pilot added: the whole carrier, at a mean power of 1.
    std::vector<float> carrier(int contentId, std::int64_t first, int count) const;

private:
    Spectrum _pilot{kBlockSize};
    Spectrum _data{kBlockSize};
    std::vector<float> _pilotSamples;
    std::vector<float> _dataSamples;
    std::vector<std::uint16_t> _shifts;
};

}  // namespace mark
