#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// One frame is exactly this much game time, on every display.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// Game time, which moves a frame at a time, and the date.
class Clock {
public:
    /// Back to frame 0. With `virtualEpochMs` the date starts there and follows game time.
    static void reset(std::optional<double> virtualEpochMs);
    static void advanceFrame();
    static bool isVirtual();

    static std::int64_t frame();
    static double seconds();
    /// Game time in whole milliseconds since start.
    static std::int64_t getTimer();

    /// Now, in milliseconds since the epoch.
    static double epochMs();
    /// A local date and time in milliseconds since the epoch. January is month 1; values out of range carry.
    static double localTimeMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace platform
