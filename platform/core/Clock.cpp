/*
 * Counts frames and derives game time from that count alone. The date comes from the system clock
 * or, after a reset with a virtual epoch, from that epoch plus game time. The state is shared by
 * the whole program.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::int64_t frames = 0;
std::optional<double> virtualEpoch;

}  // namespace

void Clock::reset(std::optional<double> virtualEpochMs) {
    frames = 0;
    virtualEpoch = virtualEpochMs;
}

void Clock::advanceFrame() {
    ++frames;
}

bool Clock::isVirtual() {
    return virtualEpoch.has_value();
}

std::int64_t Clock::frame() {
    return frames;
}

double Clock::seconds() {
    return static_cast<double>(frames) / kFramesPerSecond;
}

std::int64_t Clock::getTimer() {
    // Multiplying first avoids a growing error: frame 3 gives 50, not three times 16.
    return frames * 1000 / kFramesPerSecond;
}

double Clock::epochMs() {
    using namespace std::chrono;
    if (virtualEpoch) return *virtualEpoch + static_cast<double>(getTimer());
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double Clock::localTimeMs(int year, int month, int day, int hour, int minute, int second) {
    constexpr int kLimit = 1'000'000;
    std::tm time{};
    // The limits keep the subtractions here and below from overflowing.
    time.tm_year = std::clamp(year, -kLimit, kLimit) - 1900;
    time.tm_mon = std::clamp(month, -kLimit, kLimit) - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    // A negative value lets `mktime` work out whether daylight saving applies.
    time.tm_isdst = -1;
    return static_cast<double>(std::mktime(&time)) * 1000;
}

}  // namespace platform
