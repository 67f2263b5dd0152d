#pragma once

#include "platform/detector/signal/Code.h"
#include "platform/detector/signal/Interpolator.h"
#include "tools/mark/Masking.h"

namespace mark {

/// Adds the mark to one channel of a programme, as a stream.
class Embedder {
public:
    /// The channel's first sample is at programme time `start`, in seconds.
    Embedder(const Code& code, int contentId, double start, int sampleRate);

    /// Takes more of the channel and answers what has been marked so far, some seconds at a time.
    std::vector<float> push(std::span<const float> samples);
    /// Answers the rest.
    std::vector<float> finish();

private:
    struct Frame {
        /// The carrier's bins within the band, and the most power that the mark may have in each.
        std::vector<Complex> carrier;
        std::vector<float> allowed;
    };

    std::vector<float> markStretch(int frameCount);
    std::vector<float> carrier(int count) const;
    Frame analyse(std::span<const float> programme, std::span<const float> carrier);
    std::vector<float> synthesise(const Frame& frame, float ceiling) const;
    std::vector<Complex> spectrumOf(std::span<const float> samples) const;
    static float ceilingFor(const std::vector<Frame>& frames, double budget);

    const Code& _code;
    int _contentId;
    double _start;
    int _sampleRate;
    int _firstBin;
    int _endBin;
    Interpolator _interpolator;
    Masking _masking;
    std::vector<float> _window;
    /// The samples not answered yet, the first of which is sample `_position` of the channel.
    std::vector<float> _pending;
    std::int64_t _position;
    /// The part of the mark that the last frame laid over the pending samples.
    std::vector<float> _overhang;
};

}  // namespace mark
