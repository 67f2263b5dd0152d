#pragma once

#include <span>
#include <vector>

namespace mark {

/// Reads a sampled signal between its samples, through a windowed sinc.
class Interpolator {
public:
    /// `cutoff` is the share of the signal's bandwidth to keep: below 1 when it is read at a lower rate.
    explicit Interpolator(double cutoff = 1);

    /// The signal at `position`; it is silent outside `samples`.
    float at(std::span<const float> samples, double position) const;
    /// `count` readings, `step` samples apart from `first` on.
    std::vector<float> read(std::span<const float> samples, double first, double step, int count) const;
    /// How many samples to either side a reading depends on.
    int reach() const { return _reach; }

private:
    int _reach;
    std::vector<float> _kernels;
};

}  // namespace mark
