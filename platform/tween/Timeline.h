#pragma once

#include "platform/tween/Tween.h"

namespace platform {

/// Tweens and instant steps at given times, played, paused and killed as one. It starts on the next tick.
class Timeline : public Tween {
public:
    static Ref<Timeline> create(Owner owner);

    /// Takes a new tween off the common clock and starts it `seconds` into the timeline, plus its own delay.
    Timeline& insert(double seconds, Ref<Tween> tween);
    /// The same, at the present end of the timeline plus `offset`.
    Timeline& append(Ref<Tween> tween, double offset = 0);
    Timeline& call(double seconds, std::function<void()> step);

    Timeline& delay(double seconds);
    /// Plays `count` more times, or `Tween::kForever`. A play that has begun always runs to its end.
    Timeline& repeat(int count);
    Timeline& onComplete(std::function<void()> callback);

    /// Has it pause at its end instead of ending, so that it can be played again.
    Timeline& reusable();
    /// Goes on from where it is; at its end, into any further repeats, or else it completes again.
    void play();
    void restart();

    double duration() const { return _duration; }

private:
    struct Entry {
        double start;
        Ref<Tween> tween;
    };

    explicit Timeline(Object& owner) : Tween(owner, nullptr, 0) {}
    void render(double seconds) override;
    void rewind() override;
    void resetEntries();

    /// In the order in which they start.
    std::vector<Entry> _entries;
};

}  // namespace platform
