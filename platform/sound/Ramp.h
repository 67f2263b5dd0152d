#pragma once

#include <cstdint>

namespace platform {

/// A volume that moves to its target in a straight line, a little with every frame, so that it never clicks.
class Ramp {
public:
    explicit Ramp(double value) : _target(value) {}

    void moveTo(double target, std::int64_t frames) {
        _slope = frames > 0 ? (target - value()) / static_cast<double>(frames) : 0;
        _target = target;
        _framesLeft = frames;
    }

    void advance(std::int64_t frames) { _framesLeft = _framesLeft > frames ? _framesLeft - frames : 0; }

    double value() const { return _target - _slope * static_cast<double>(_framesLeft); }
    bool hasArrived() const { return _framesLeft == 0; }

private:
    double _target;
    double _slope = 0;
    std::int64_t _framesLeft = 0;
};

}  // namespace platform
