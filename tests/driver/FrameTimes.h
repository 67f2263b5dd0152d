#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vorlax {

/// The CPU time that this thread spends on each frame.
class FrameTimes {
public:
    void measure(const std::function<void()>& runFrame);
    /// Takes time that the last frame spent on something not the game's own, such as a bot's thinking.
    void leaveOut(double milliseconds);
    /// The median, the 99th percentile and the maximum, in milliseconds, since the last call.
    nlohmann::ordered_json takeSummary();

private:
    std::vector<double> _milliseconds;
};

}  // namespace vorlax
