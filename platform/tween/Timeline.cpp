#include "platform/tween/Timeline.h"

#include <algorithm>

namespace platform {

Ref<Timeline> Timeline::create(Owner owner) {
    return Ref<Timeline>::adopt(new Timeline(*owner));
}

Timeline& Timeline::insert(double seconds, Ref<Tween> tween) {
    tween->_inTimeline = true;
    tween->endWith(*this);
    const double start = (seconds > 0 ? seconds : 0) + std::exchange(tween->_delay, 0);
    _duration = std::max(_duration, start + tween->totalSeconds());
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, std::move(tween)});
    return *this;
}

Timeline& Timeline::append(Ref<Tween> tween, double offset) {
    return insert(_duration + offset, std::move(tween));
}

Timeline& Timeline::call(double seconds, std::function<void()> step) {
    return insert(seconds, delayedCall(0, this, std::move(step)));
}

Timeline& Timeline::delay(double seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return *this;
}

Timeline& Timeline::repeat(int count) {
    _repeat = count < 0 ? count : std::max(count, static_cast<int>(_play));
    return *this;
}

Timeline& Timeline::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Timeline& Timeline::reusable() {
    _reusable = true;
    return *this;
}

void Timeline::play() {
    if (_phase == Phase::Finished) _phase = Phase::Running;
    resume();
}

void Timeline::restart() {
    _ticks = 0;
    _play = 0;
    resetEntries();
    play();
}

void Timeline::render(double seconds) {
    // By index, because a step may add entries.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry entry = _entries[i];
        if (entry.tween->isActive()) entry.tween->seek(seconds - entry.start);
    }
}

void Timeline::rewind() {
    render(_duration);
    resetEntries();
}

void Timeline::resetEntries() {
    for (const Entry& entry : _entries) {
        entry.tween->_phase = Phase::Waiting;
        entry.tween->_play = 0;
        entry.tween->rewind();
    }
}

}  // namespace platform
