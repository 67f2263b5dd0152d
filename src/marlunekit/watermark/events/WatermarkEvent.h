#pragma once

#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "platform/core/Event.h"

namespace vorlax {

/// A report of the watermark detector.
class WatermarkEvent : public platform::Event {
public:
    static constexpr std::string_view CONFIDENCE_LEVEL = "confidenceLevel";
    static constexpr std::string_view LOST_SYNC = "syncLost";
    static constexpr std::string_view FIRST_SYNC = "syncFirst";
    static constexpr std::string_view RESYNC = "resync";
    static constexpr std::string_view VIDEO_TIME = "videoTime";
    static constexpr std::string_view EVENT_START = "eventStart";
    static constexpr std::string_view EVENT_END = "eventEnd";
    static constexpr std::string_view XML_LOADED = "xmlLoaded";
    static constexpr std::string_view CONTENT_FOUND = "contentFound";

    static constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

    struct Data {
        /// Of "contentFound".
        double contentID = kNoNumber;
        /// Of "confidenceLevel".
        std::string confidenceLevel;
        /// Of "eventStart" and "eventEnd". The element is none where the timeline has no such index.
        double eventID = kNoNumber;
        std::string eventType;
        std::optional<std::string> rawXml;
        pugi::xml_node xml;
    };

    explicit WatermarkEvent(std::string_view type, bool bubbles = true) : Event(type, bubbles) {}

    Data data;
    /// The programme time in seconds, for the types that have one.
    double timestamp = kNoNumber;
};

}  // namespace vorlax
