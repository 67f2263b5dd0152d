/*
 * Keeps one CPU time for each measured frame and boils them down to percentiles on request,
 * starting afresh each time.
 */
#include "tests/driver/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/bots/ThreadCpuClock.h"

namespace vorlax {

void FrameTimes::measure(const std::function<void()>& runFrame) {
    const double start = threadCpuMs();
    runFrame();
    _milliseconds.push_back(threadCpuMs() - start);
}

void FrameTimes::leaveOut(double milliseconds) {
    if (!_milliseconds.empty()) _milliseconds.back() -= milliseconds;
}

nlohmann::ordered_json FrameTimes::takeSummary() {
    std::vector<double> times = std::exchange(_milliseconds, {});
    std::ranges::sort(times);
    const auto percentile = [&times](std::size_t percent) {
        // Takes the nearest rank: of 200 times, p99 is index (200 * 99 - 1) / 100 = 197. With no
        // times the subtraction would wrap round, hence the check. The result is rounded to a
        // thousandth of a millisecond.
        return times.empty() ? 0 : std::round(times[(times.size() * percent - 1) / 100] * 1000) / 1000;
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

}  // namespace vorlax
