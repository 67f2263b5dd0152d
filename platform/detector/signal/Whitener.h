#pragma once

#include <span>
#include <vector>

namespace mark {

/// Flattens a stream's spectrum from moment to moment, without shifting it in time. The mark follows the
/// programme's level, so it is as strong in a quiet bin as in a loud one; unwhitened, the few loud bins
/// would drown all the others.
class Whitener {
public:
    Whitener();

    /// Takes more of the stream and answers what can be worked out so far.
    std::vector<float> push(std::span<const float> samples);

private:
    void addFrame(std::span<const float> samples);

    std::vector<float> _window;
    std::vector<float> _binWeights;
    std::vector<float> _pending;
    std::vector<float> _overlap;
};

}  // namespace mark
