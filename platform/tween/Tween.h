#pragma once

#include <functional>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

/// A number that a tween can change. Two tweens with the same `key` compete for it.
struct TweenProperty {
    /// A field of the tween's target.
    TweenProperty(double& field);
    TweenProperty(const void* key, std::function<double()> get, std::function<void(double)> set);

    const void* key;
    std::function<double()> get;
    std::function<void(double)> set;
};

/// A running change of some numbers over time, or a delayed call. `dispose` kills it where it is.
///
/// It reads its start values when it starts, on the first tick after its delay. It then takes its properties
/// away from other running tweens; one that is left with none ends, and its completion never runs.
/// It ends with its target and with the owners of its callbacks.
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// Neither finished nor killed.
    bool isActive() const { return !isDisposed(); }

    /// The runtime's side: moves every tween on by one frame, in the order they were made.
    static void advanceAll();
    static void killAll();

protected:
    /// Joins the common clock. Without a target, the tween ends with `owner` alone.
    Tween(Object& owner, const Object* target, double seconds);

    /// Shows the state at `seconds` into one play.
    virtual void render(double seconds);
    /// Another play is about to begin.
    virtual void rewind() {}
    void onDispose() override;

private:
    template <class>
    friend class TweenBuilder;
    friend class Timeline;
    friend Ref<Tween> delayedCall(double, Owner, std::function<void()>);
    friend void killTweensOf(Owner);
    friend void killDelayedCallsOf(Owner);
    friend bool isTweening(Owner);

    enum class Way { To, By, Turn, Channels };
    enum class Phase { Waiting, Running, Finished };

    struct Track {
        TweenProperty property;
        Way way;
        double goal;
        /// The values to pass through before the goal.
        std::vector<double> stops;
        double start = 0;
        bool taken = false;

        double valueAt(double share) const;
    };

    static Ref<Tween> create(Object& owner, const Object* target, double seconds);
    void addTrack(TweenProperty property, Way way, double goal, std::vector<double> stops = {});
    void addCurve(double& x, double& y, const std::vector<Point>& points);
    void setCallback(std::function<void()> Tween::*slot, Object& owner, std::function<void()> callback);

    double totalSeconds() const;
    void seek(double seconds);
    void begin();
    void yieldTo(const Tween& newer);
    void repeatUpTo(double play);
    void finish();
    void notify(const std::function<void()>& callback) const;

    const Object* _owner;
    const Object* _target;
    std::vector<Track> _tracks;
    EaseFunction _ease = Ease::quadOut;
    std::function<void()> _onStart, _onUpdate, _onRepeat, _onComplete;
    double _duration;
    double _delay = 0;
    double _repeatPause = 0;
    double _play = 0;
    long long _ticks = 0;
    int _repeat = 0;
    Phase _phase = Phase::Waiting;
    bool _hasStartValues = false;
    bool _yoyo = false;
    bool _inFrames = false;
    bool _paused = false;
    bool _inTimeline = false;
    bool _reusable = false;
};

/// Describes a tween that `tween` has made. The default ease is `Ease::quadOut`.
///
///     tween(_logo, 0.5).y(0).alpha(1).ease(Ease::backOut).onComplete(this, [this] { showMenu(); });
template <class Target>
class TweenBuilder {
public:
    using Callback = std::function<void()>;

    TweenBuilder(Target& target, double seconds)
        : _target(target), _tween(Tween::create(target, &target, seconds)) {}

    TweenBuilder& to(TweenProperty property, double value) {
        return track(std::move(property), Tween::Way::To, value);
    }
    /// To the start value plus `amount`.
    TweenBuilder& by(TweenProperty property, double amount) {
        return track(std::move(property), Tween::Way::By, amount);
    }
    /// Jumps to `value` now and tweens back to the present one.
    TweenBuilder& from(TweenProperty property, double value) {
        const double present = property.get();
        property.set(value);
        return to(std::move(property), present);
    }
    /// To an angle in radians, the shortest way round.
    TweenBuilder& turnTo(TweenProperty property, double radians) {
        return track(std::move(property), Tween::Way::Turn, radians);
    }

    // For targets that have these members.
    TweenBuilder& x(double value) { return to(_target.x, value); }
    TweenBuilder& y(double value) { return to(_target.y, value); }
    TweenBuilder& position(Point value) { return x(value.x).y(value.y); }
    TweenBuilder& alpha(double value) { return to(_target.alpha, value); }
    TweenBuilder& scaleX(double value) { return to(_target.scaleX, value); }
    TweenBuilder& scaleY(double value) { return to(_target.scaleY, value); }
    TweenBuilder& scale(double value) { return scaleX(value).scaleY(value); }
    TweenBuilder& rotation(double radians) { return to(_target.rotation, radians); }
    TweenBuilder& width(double value) {
        Target* t = &_target;
        return to({&t->scaleX, [t] { return t->width(); }, [t](double v) { t->setWidth(v); }}, value);
    }
    TweenBuilder& height(double value) {
        Target* t = &_target;
        return to({&t->scaleY, [t] { return t->height(); }, [t](double v) { t->setHeight(v); }}, value);
    }
    /// Red, green and blue each on their own.
    TweenBuilder& color(Color value) {
        Target* t = &_target;
        return track({t, [t] { return t->color(); }, [t](double v) { t->setColor(static_cast<Color>(v)); }},
                     Tween::Way::Channels, value);
    }
    /// Moves x and y on a smooth curve through the points.
    TweenBuilder& through(const std::vector<Point>& points) {
        _tween->addCurve(_target.x, _target.y, points);
        return *this;
    }

    TweenBuilder& ease(EaseFunction function) { return set(&Tween::_ease, std::move(function)); }
    TweenBuilder& delay(double seconds) { return set(&Tween::_delay, seconds > 0 ? seconds : 0.0); }
    /// Plays `count` more times, or `Tween::kForever`.
    TweenBuilder& repeat(int count, double pauseSeconds = 0) {
        return set(&Tween::_repeat, count).set(&Tween::_repeatPause, pauseSeconds > 0 ? pauseSeconds : 0.0);
    }
    /// Every other repeat runs backwards.
    TweenBuilder& yoyo() { return set(&Tween::_yoyo, true); }
    /// Counts the duration and the delay in frames.
    TweenBuilder& inFrames() { return set(&Tween::_inFrames, true); }

    TweenBuilder& onStart(Owner owner, Callback call) { return on(&Tween::_onStart, owner, std::move(call)); }
    TweenBuilder& onUpdate(Owner owner, Callback call) {
        return on(&Tween::_onUpdate, owner, std::move(call));
    }
    TweenBuilder& onRepeat(Owner owner, Callback call) {
        return on(&Tween::_onRepeat, owner, std::move(call));
    }
    TweenBuilder& onComplete(Owner owner, Callback call) {
        return on(&Tween::_onComplete, owner, std::move(call));
    }

    /// For keeping the tween, to pause or kill it later.
    operator Ref<Tween>() const { return _tween; }

private:
    template <class Value>
    TweenBuilder& set(Value Tween::*field, Value value) {
        (*_tween).*field = std::move(value);
        return *this;
    }
    TweenBuilder& track(TweenProperty property, Tween::Way way, double goal) {
        _tween->addTrack(std::move(property), way, goal);
        return *this;
    }
    TweenBuilder& on(Callback Tween::*slot, Owner owner, Callback callback) {
        _tween->setCallback(slot, *owner, std::move(callback));
        return *this;
    }

    Target& _target;
    Ref<Tween> _tween;
};

template <class Target>
TweenBuilder<Target> tween(Target* target, double seconds) {
    return {*target, seconds};
}

template <class Target>
TweenBuilder<Target> tween(const Ref<Target>& target, double seconds) {
    return {*target, seconds};
}

/// Calls back once, never before the next frame.
Ref<Tween> delayedCall(double seconds, Owner owner, std::function<void()> callback);

/// Kills the target's tweens, waiting or running. None is allowed.
void killTweensOf(Owner target);
/// Kills the owner's delayed calls and timelines.
void killDelayedCallsOf(Owner owner);
bool isTweening(Owner target);

}  // namespace platform
