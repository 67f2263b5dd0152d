#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Juggler.h"

namespace vorlax {
using namespace platform;

/// A difficulty's tuning values by name.
using GameSettings = std::map<std::string, double>;

class IAbstractGame : public IAnimatable {
public:
    virtual void init(const GameSettings& settings) = 0;
    virtual void load(bool autoStart = false) = 0;
    virtual void enter() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void leave() = 0;

    /// Not const: a game may settle its score while it is asked.
    virtual bool hasWon() = 0;
    virtual bool loaded() const = 0;
    virtual int duration() const = 0;
};

/// What a game sends. Only `COMPLETE` is in use.
class GameEvent : public Event {
public:
    static constexpr std::string_view LOADED = "game_event_loaded";
    static constexpr std::string_view COMPLETE = "game_event_complete";
    static constexpr std::string_view TIMER_COMPLETE = "game_event_timer_complete";
    static constexpr std::string_view TIMER_START = "game_event_timer_start";
    static constexpr std::string_view TIMER_STOP = "game_event_timer_stop";

    explicit GameEvent(std::string_view type, int final = 0) : Event(type), final(final) {}

    /// 1 from the final level's game, which has no results page.
    int final;
};

}  // namespace vorlax
