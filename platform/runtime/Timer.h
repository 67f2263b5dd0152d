#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {

/// Sends "timer" at an interval of game time, and "timerComplete" after the last repeat.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    /// A repeat count of 0 means without end.
    explicit Timer(double intervalMs, int repeatCount = 0);

    void start();
    void stop();
    /// Stops and sets `currentCount` back to 0.
    void reset();
    bool isRunning() const { return _isRunning; }
    int currentCount() const { return _currentCount; }

    double intervalMs;
    int repeatCount;

private:
    void onTick();

    double _elapsedMs = 0;
    int _currentCount = 0;
    bool _isRunning = false;
};

}  // namespace platform
