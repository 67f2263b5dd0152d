#pragma once

namespace platform {

/// Turns real time into whole frames of game time.
class FramePacer {
public:
    /// Beyond this many frames for one picture the game slows down, so that a stall is not played back blind.
    static constexpr int kMaxSteps = 8;

    /// Times are in seconds from any fixed point. The first frame is due at once.
    explicit FramePacer(double now) : _due(now) {}

    /// How many frames to run now; they then count as run.
    int takeSteps(double now);
    double secondsUntilDue(double now) const { return _due - now; }

private:
    double _due;
};

}  // namespace platform
