#pragma once

#include <functional>
#include <map>
#include <string>

#include "marlunekit/watermark/Slide.h"
#include "platform/core/Object.h"

namespace vorlax {
using namespace platform;

/// What a countdown tells its callback. All times are in seconds.
struct CountdownReport {
    /// A whole number.
    double secondsLeft = 0;
    double time = 0;
    double target = 0;
    double end = 0;
    pugi::xml_node element;
};

using CountdownCallback = std::function<void(const CountdownReport&)>;

/// The countdowns to a timeline's segments: at most one to each begin and one to each end.
class Countdowns {
public:
    enum class Edge { Begin, End };

    struct Request {
        pugi::xml_node element;
        Edge edge;
        CountdownCallback callback;
        unsigned interval;
        unsigned triggerWhen;
    };

    Countdowns();
    ~Countdowns();

    /// Replaces the countdown to that edge of that segment. False without an element.
    /// `slide` is kept for as long as the countdown, in case the element is one of its own.
    bool add(Request request, Owner owner, const Slide& slide);
    void remove(pugi::xml_node element, Edge edge);
    void clear();
    /// Calls the callbacks that are due at that programme time, and drops the countdowns that have run out.
    void run(double time);

private:
    class Countdown;

    std::map<std::string, Ref<Countdown>> _entries;
};

}  // namespace vorlax
