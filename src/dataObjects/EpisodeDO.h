#pragma once

#include <ctime>

#include "dataObjects/Record.h"

namespace vorlax {

/// The time left until a moment. Every field is zero or negative after it.
struct CountdownDO {
    double days = 0;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

/// One episode of the series.
struct EpisodeDO {
    static constexpr int kNeverBanked = -1;

    static EpisodeDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<EpisodeDO> fromObject(const Json& object);

    /// The air time as a local date.
    std::tm date() const;
    CountdownDO timeTo() const;
    /// True from less than a second before the air time on.
    bool isPassed() const;
    /// True from less than 24 hours before the air time on.
    bool isWithinADay() const { return timeTo().days <= 0; }

    int id = 0;
    /// The content id in the broadcast's watermark, and the name of the timeline file.
    int slideID = 0;
    /// Where the final level's countdown starts, in seconds.
    int finalDelay = 0;
    /// The air time, in milliseconds since the epoch.
    double time = 0;
    /// The Zudoruzes banked; once a final has been played in this run, the result of that play.
    int ticks = kNeverBanked;
    /// The comma-separated game ids of levels 1 to 6.
    std::string games;
};

}  // namespace vorlax
