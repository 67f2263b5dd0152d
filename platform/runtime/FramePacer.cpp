#include "platform/runtime/FramePacer.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {
namespace {

/// A frame may run this much of a frame early, or the jitter of a 60 Hz display would alternate between none
/// and two.
constexpr double kEarlyAllowance = 0.25;

}  // namespace

int FramePacer::takeSteps(double now) {
    const double framesLate = (now - _due) / kFrameSeconds;
    if (framesLate < -kEarlyAllowance) return 0;
    if (framesLate >= kMaxSteps) {
        _due = now + kFrameSeconds;
        return kMaxSteps;
    }
    const int steps = 1 + static_cast<int>(std::max(framesLate, 0.0));
    _due += steps * kFrameSeconds;
    return steps;
}

}  // namespace platform
