#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mark {

struct Segment {
    /// The name of the first attribute that is not a time: "gameStart".
    std::string type;
    /// In seconds; NaN where the timeline's text is not a time.
    double begin = 0;
    double end = 0;
};

/// The `p` elements of a timeline, at any depth and in document order; nothing if the text is not XML.
std::optional<std::vector<Segment>> parseTimeline(std::string_view xml);

/// The seconds in "hours:minutes:seconds:milliseconds". The last field may be short or missing, and counts as
/// the digits after a decimal point would. Fewer than three fields give NaN.
double parseTime(std::string_view text);

/// The parts of `text` between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

}  // namespace mark
