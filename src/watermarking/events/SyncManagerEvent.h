/*
 * Carries the start of a segment from MarluneManager to its listeners, with the type telling which
 * segment and the id the number given for it.
 */
#pragma once

#include "platform/core/Event.h"

namespace vorlax {

/// A segment of the show has begun.
class SyncManagerEvent : public platform::Event {
public:
    static constexpr std::string_view INTRO = "INTRO";
    static constexpr std::string_view FLYING = "FLYING";
    static constexpr std::string_view DOCKING = "DOCKING";
    static constexpr std::string_view ARRIVED = "ARRIVED";
    static constexpr std::string_view INSTRUCTIONS = "INSTRUCTIONS";
    static constexpr std::string_view GAME_START = "GAME_START";
    static constexpr std::string_view GAME_END = "GAME_END";
    static constexpr std::string_view HERCULEAN = "HERCULEAN";
    // HINTS is left out. A new segment belongs here and, to be sent, in the table of
    // MarluneManager.cpp.
    static constexpr std::string_view kSegments[] = {INTRO,        FLYING,     DOCKING,  ARRIVED,
                                                     INSTRUCTIONS, GAME_START, GAME_END, HERCULEAN};
    /// Names no segment, only a page.
    static constexpr std::string_view HINTS = "HINTS";

    // The default of -1 stays distinct from 0, which an unreadable number gives.
    explicit SyncManagerEvent(std::string_view type, int id = -1) : Event(type), id(id) {}

    /// The level number.
    const int id;
};

}  // namespace vorlax
