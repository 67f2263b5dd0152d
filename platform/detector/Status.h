#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace mark {

/// A status event that waits to be dispatched.
struct Status {
    static constexpr std::string_view CONTENT_FOUND = "contentFound";
    static constexpr std::string_view XML_LOADED = "xmlLoaded";
    static constexpr std::string_view FIRST_SYNC = "syncFirst";
    static constexpr std::string_view LOST_SYNC = "syncLost";
    static constexpr std::string_view RESYNC = "resync";
    static constexpr std::string_view VIDEO_TIME = "videoTime";
    static constexpr std::string_view EVENT_START = "eventStart";
    static constexpr std::string_view EVENT_END = "eventEnd";
    static constexpr std::string_view UNZIP_ERROR = "unzip_error";

    /// Between the fields of a segment's payload.
    static constexpr std::string_view kSeparator = "#-#";

    /// One of the constants above.
    std::string_view code;
    std::string payload;
};

using StatusQueue = std::deque<Status>;

/// Seconds as a payload gives them: to the millisecond.
std::string secondsText(double seconds);

}  // namespace mark
