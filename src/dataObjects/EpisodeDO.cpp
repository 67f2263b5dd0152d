/*
 * Reads an episode from XML, stores it as JSON and works out how far off its air time is. The XML
 * gives the air time as separate date parts, which become one count of milliseconds; date and
 * timeTo both start from that number, and isPassed from timeTo.
 */
#include "dataObjects/EpisodeDO.h"

#include <algorithm>
#include <cmath>

#include "dataObjects/StoredForm.h"
#include "platform/core/Clock.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr std::tuple kFields{
    Field{"id", &EpisodeDO::id},
    Field{"slideID", &EpisodeDO::slideID},
    Field{"finalDelay", &EpisodeDO::finalDelay},
    Field{"time", &EpisodeDO::time},
    Field{"ticks", &EpisodeDO::ticks},
    Field{"games", &EpisodeDO::games},
};

/// The furthest from the epoch that a date can lie.
constexpr double kMaxDateMs = 8.64e15;

double airTimeOf(pugi::xml_node episode) {
    const auto part = [episode](const char* name) { return intAttribute(episode, name); };
    return platform::Clock::localTimeMs(part("year"), part("month"), part("date"), part("hours"),
                                        part("minutes"), part("seconds"));
}

}  // namespace

EpisodeDO EpisodeDO::fromElement(pugi::xml_node element) {
    // The element says nothing of ticks, which therefore stays at kNeverBanked.
    return {
        .id = intAttribute(element, "id"),
        .slideID = intAttribute(element, "slideID"),
        .finalDelay = intAttribute(element, "finalDelay"),
        .time = airTimeOf(element),
        .games = textAttribute(element, "games"),
    };
}

Json EpisodeDO::toObject() const {
    return toStoredForm(*this, kFields);
}

std::optional<EpisodeDO> EpisodeDO::fromObject(const Json& object) {
    return fromStoredForm(object, kFields);
}

std::tm EpisodeDO::date() const {
    // Clamped so that the cast stays in range. Rounding down also holds before the epoch: -1500 ms
    // becomes -2 s.
    const auto seconds =
        static_cast<std::time_t>(std::floor(std::clamp(time, -kMaxDateMs, kMaxDateMs) / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

CountdownDO EpisodeDO::timeTo() const {
    // With 90061.5 s left, minutes is 1501 and hours 25, which gives 1 day, 1 hour, 1 minute and 1
    // second. Once the moment has passed, floor and fmod keep each part at zero or below.
    const double seconds = (time - platform::Clock::epochMs()) / 1000;
    const double minutes = std::floor(seconds / 60);
    const double hours = std::floor(minutes / 60);
    return {std::floor(hours / 24), std::fmod(hours, 24), std::fmod(minutes, 60),
            std::floor(std::fmod(seconds, 60))};
}

bool EpisodeDO::isPassed() const {
    const CountdownDO left = timeTo();
    return left.days <= 0 && left.hours <= 0 && left.minutes <= 0 && left.seconds <= 0;
}

}  // namespace vorlax
