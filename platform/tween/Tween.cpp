#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Numbers.h"
#include "platform/core/SnapshotList.h"

namespace platform {
namespace {

// Sums of frame times miss round numbers by far less than this.
constexpr double kTimeSlack = 1e-9;

SnapshotList<Tween>& allTweens() {
    static auto& tweens = *new SnapshotList<Tween>;
    return tweens;
}

double blendChannels(Color from, Color to, double share) {
    Color blend = 0;
    for (int shift : {0, 8, 16}) {
        const double channel = std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share);
        blend |= static_cast<Color>(std::clamp(toInt32(std::round(channel)), 0, 0xFF)) << shift;
    }
    return blend;
}

/// A cubic spline through evenly spaced values; three values give a parabola.
double curveThrough(double start, const std::vector<double>& stops, double goal, double share) {
    const int last = static_cast<int>(stops.size()) + 1;
    const auto at = [&](int i) { return i == 0 ? start : i == last ? goal : stops[i - 1]; };
    const auto slope = [&](int i) {
        const int middle = std::clamp(i, 1, last - 1);
        return (at(middle + 1) - at(middle - 1)) / 2 +
               (i - middle) * (at(middle + 1) - 2 * at(middle) + at(middle - 1));
    };
    const int i = std::clamp(toInt32(share * last), 0, last - 1);
    const double t = share * last - i;
    const double rise = at(i + 1) - at(i);
    return at(i) + t * rise + t * (1 - t) * ((1 - t) * (slope(i) - rise) - t * (slope(i + 1) - rise));
}

}  // namespace

TweenProperty::TweenProperty(double& field)
    : TweenProperty(
          &field, [&field] { return field; }, [&field](double value) { field = value; }) {}

TweenProperty::TweenProperty(const void* key, std::function<double()> get, std::function<void(double)> set)
    : key(key), get(std::move(get)), set(std::move(set)) {}

double Tween::Track::valueAt(double share) const {
    switch (way) {
        case Way::By: return start + goal * share;
        case Way::Turn: return start + std::remainder(goal - start, 2 * kPi) * share;
        case Way::Channels: return blendChannels(static_cast<Color>(start), static_cast<Color>(goal), share);
        case Way::To: break;
    }
    if (share == 1) return goal;
    return stops.empty() ? start + (goal - start) * share : curveThrough(start, stops, goal, share);
}

Tween::Tween(Object& owner, const Object* target, double seconds)
    : _owner(&owner), _target(target), _duration(seconds > 0 ? seconds : 0) {
    ++liveCounts.tweens;
    allTweens().add(this);
    endWith(owner);
}

Ref<Tween> Tween::create(Object& owner, const Object* target, double seconds) {
    return Ref<Tween>::adopt(new Tween(owner, target, seconds));
}

void Tween::advanceAll() {
    allTweens().forEach([](Tween& tween) {
        if (tween._paused || tween._inTimeline) return;
        const auto ticks = static_cast<double>(++tween._ticks);
        tween.seek(tween._inFrames ? ticks : ticks / kFramesPerSecond);
    });
}

void Tween::killAll() {
    allTweens().forEach([](Tween& tween) { tween.dispose(); });
}

void Tween::render(double seconds) {
    const bool atEnd = seconds >= _duration;
    const double share = atEnd ? 1 : seconds <= 0 ? 0 : _ease(seconds / _duration);
    for (const Track& track : _tracks) {
        if (!track.taken && isActive()) track.property.set(track.valueAt(share));
    }
}

void Tween::onDispose() {
    --liveCounts.tweens;
    allTweens().remove(this);
}

void Tween::addTrack(TweenProperty property, Way way, double goal, std::vector<double> stops) {
    _tracks.push_back({std::move(property), way, goal, std::move(stops)});
}

void Tween::addCurve(double& x, double& y, const std::vector<Point>& points) {
    if (points.empty()) return;
    for (auto [field, axis] : {std::pair{&x, &Point::x}, std::pair{&y, &Point::y}}) {
        std::vector<double> stops;
        for (const Point& point : points) stops.push_back(point.*axis);
        stops.pop_back();
        addTrack(*field, Way::To, points.back().*axis, std::move(stops));
    }
}

void Tween::setCallback(std::function<void()> Tween::*slot, Object& owner, std::function<void()> callback) {
    this->*slot = std::move(callback);
    endWith(owner);
}

double Tween::totalSeconds() const {
    if (_repeat < 0) return std::numeric_limits<double>::infinity();
    return _repeat == 0 ? _duration : _duration + _repeat * (_duration + _repeatPause);
}

void Tween::seek(double seconds) {
    const double time = seconds - _delay;
    if (_phase == Phase::Finished || time + kTimeSlack < 0) return;
    if (_phase == Phase::Waiting) begin();

    const bool isOver = time + kTimeSlack >= totalSeconds();
    const double period = _duration + _repeatPause;
    const double play = isOver ? _repeat : period > 0 ? std::floor((time + kTimeSlack) / period) : _play + 1;
    const bool isNewPlay = play > _play;
    if (isNewPlay) repeatUpTo(play);

    const double into = isOver ? _duration : std::min(play > 0 ? time - play * period : time, _duration);
    const bool backwards = _yoyo && std::fmod(play, 2) == 1;
    if (isActive()) render(backwards ? _duration - into : into);
    notify(_onUpdate);
    if (isNewPlay) notify(_onRepeat);
    if (isOver) finish();
}

void Tween::begin() {
    if (!_tracks.empty()) {
        allTweens().forEach([this](Tween& other) {
            if (&other != this && other._phase == Phase::Running) other.yieldTo(*this);
        });
    }
    _phase = Phase::Running;
    notify(_onStart);
    // A repeating timeline replays its tweens from where they first started.
    if (!isActive() || std::exchange(_hasStartValues, true)) return;
    for (Track& track : _tracks) track.start = track.property.get();
}

void Tween::yieldTo(const Tween& newer) {
    if (_tracks.empty() || (_inTimeline && newer._inTimeline)) return;
    for (Track& track : _tracks) {
        const auto sameProperty = [&](const Track& other) {
            return other.property.key == track.property.key;
        };
        track.taken = track.taken || std::ranges::any_of(newer._tracks, sameProperty);
    }
    if (std::ranges::all_of(_tracks, &Track::taken)) dispose();
}

void Tween::repeatUpTo(double play) {
    _play = play;
    if (isActive()) rewind();
}

void Tween::finish() {
    if (!isActive()) return;
    _phase = Phase::Finished;
    if (_reusable) {
        pause();
    } else if (!_inTimeline) {
        dispose();
    }
    if (_onComplete) _onComplete();
}

void Tween::notify(const std::function<void()>& callback) const {
    if (callback && isActive()) callback();
}

Ref<Tween> delayedCall(double seconds, Owner owner, std::function<void()> callback) {
    Ref<Tween> call = Tween::create(*owner, nullptr, seconds);
    call->_onComplete = std::move(callback);
    return call;
}

void killTweensOf(Owner target) {
    allTweens().forEach([&](Tween& tween) {
        if (tween._target && tween._target == target.get()) tween.dispose();
    });
}

void killDelayedCallsOf(Owner owner) {
    allTweens().forEach([&](Tween& tween) {
        if (!tween._target && tween._owner == owner.get()) tween.dispose();
    });
}

bool isTweening(Owner target) {
    bool found = false;
    allTweens().forEach(
        [&](const Tween& tween) { found = found || (tween._target && tween._target == target.get()); });
    return found;
}

}  // namespace platform
