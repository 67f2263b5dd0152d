#include "platform/runtime/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr double kFrameMs = 1000 * kFrameSeconds;
/// Sixty frames have to count as a second, whatever their sum rounds to.
constexpr double kRoundingMs = 1e-6;

}  // namespace

Timer::Timer(double intervalMs, int repeatCount) : intervalMs(intervalMs), repeatCount(repeatCount) {}

void Timer::start() {
    if (std::exchange(_isRunning, true)) return;
    _elapsedMs = 0;
    Runtime::current().addEventListener(Runtime::TICK, this, &Timer::onTick);
}

void Timer::stop() {
    if (std::exchange(_isRunning, false)) Runtime::current().removeEventListeners(Runtime::TICK, this);
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::onTick() {
    _elapsedMs += kFrameMs;
    if (_elapsedMs + kRoundingMs < intervalMs) return;
    // At most once a frame, and without a backlog.
    _elapsedMs = std::min(_elapsedMs - intervalMs, kFrameMs);
    ++_currentCount;
    dispatchEventWith(TIMER);
    if (repeatCount > 0 && _currentCount >= repeatCount) {
        stop();
        dispatchEventWith(TIMER_COMPLETE);
    }
}

}  // namespace platform
