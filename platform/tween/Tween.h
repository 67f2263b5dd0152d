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
};

/// A running change of some numbers over time, or a delayed call. `dispose` kills it where it is.
///
/// It reads its start values when it starts, on the first tick after its delay. It then takes its properties
/// away from other running tweens; one that is left with none ends, and its completion never runs.
/// It ends with its target and with the owners of its callbacks.
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    void pause();
    void resume();
    bool isPaused() const;
    /// Neither finished nor killed.
    bool isActive() const { return !isDisposed(); }

    /// The runtime's side: moves every tween on by one frame, in the order they were made.
    static void advanceAll();
    static void killAll();
};

/// Describes a tween that `tween` has made. The default ease is `Ease::quadOut`.
///
///     tween(_logo, 0.5).y(0).alpha(1).ease(Ease::backOut).onComplete(this, [this] { showMenu(); });
template <class Target>
class TweenBuilder {
public:
    TweenBuilder& to(TweenProperty property, double value);
    /// To the start value plus `amount`.
    TweenBuilder& by(TweenProperty property, double amount);
    /// Jumps to `value` now and tweens back to the present one.
    TweenBuilder& from(TweenProperty property, double value);
    /// To an angle in radians, the shortest way round.
    TweenBuilder& turnTo(TweenProperty property, double radians);

    // For targets that have these members.
    TweenBuilder& x(double value);
    TweenBuilder& y(double value);
    TweenBuilder& position(Point value);
    TweenBuilder& alpha(double value);
    TweenBuilder& scaleX(double value);
    TweenBuilder& scaleY(double value);
    TweenBuilder& scale(double value);
    TweenBuilder& rotation(double radians);
    TweenBuilder& width(double value);
    TweenBuilder& height(double value);
    /// Red, green and blue each on their own.
    TweenBuilder& color(Color value);
    /// Moves x and y on a smooth curve through the points.
    TweenBuilder& through(std::vector<Point> points);

    TweenBuilder& ease(EaseFunction function);
    TweenBuilder& delay(double seconds);
    /// Plays `count` more times, or `Tween::kForever`.
    TweenBuilder& repeat(int count, double pauseSeconds = 0);
    /// Every other repeat runs backwards.
    TweenBuilder& yoyo();
    /// Counts the duration and the delay in frames.
    TweenBuilder& inFrames();

    TweenBuilder& onStart(Owner owner, std::function<void()> callback);
    TweenBuilder& onUpdate(Owner owner, std::function<void()> callback);
    TweenBuilder& onRepeat(Owner owner, std::function<void()> callback);
    TweenBuilder& onComplete(Owner owner, std::function<void()> callback);

    /// For keeping the tween, to pause or kill it later.
    operator Ref<Tween>() const;
};

template <class Target>
TweenBuilder<Target> tween(Target* target, double seconds);

template <class Target>
TweenBuilder<Target> tween(const Ref<Target>& target, double seconds) {
    return tween(target.get(), seconds);
}

/// Calls back once, never before the next frame.
Ref<Tween> delayedCall(double seconds, Owner owner, std::function<void()> callback);

/// Kills the target's tweens, waiting or running. None is allowed.
void killTweensOf(Owner target);
void killDelayedCallsOf(Owner owner);
bool isTweening(Owner target);

}  // namespace platform
