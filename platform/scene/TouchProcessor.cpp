/*
 * Queues finger changes and turns them into touch events when `deliver` is called. Each change
 * goes through `send`, which updates its entry in `_touches`, dispatches all fingers, and then
 * sets the entry to rest or removes it.
 */
#include "platform/scene/TouchProcessor.h"

#include <algorithm>

#include "platform/scene/Sprite.h"

namespace platform {

void TouchProcessor::enqueue(int id, TouchPhase phase, Point position) {
    _queue.push_back({id, phase, position});
}

void TouchProcessor::deliver(DisplayObject& stage, bool multitouch) {
    // Fixed beforehand, so changes that handlers enqueue wait for the next call. Each change is
    // copied because such an enqueue may reallocate the queue.
    const auto count = std::ssize(_queue);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Change change = _queue[i];
        if (change.phase == TouchPhase::Began) {
            // A finger cannot come down twice: its lifting was lost.
            if (const Touch* stale = find(change.id)) send({change.id, TouchPhase::Ended, stale->global});
            // Without multitouch a second finger gets no entry, and `send` ignores its changes.
            if (multitouch || _touches.empty()) begin(change, stage);
        }
        send(change);
    }
    _queue.erase(_queue.begin(), _queue.begin() + count);
}

void TouchProcessor::begin(const Change& change, DisplayObject& stage) {
    DisplayObject* target = stage.hitTest(stage.globalToLocal(change.position), true);
    if (!target) return;
    _touches.push_back({change.id, change.phase, change.position, change.position, target});
    // Stored nearest first, the order in which `send` looks for a replacement target.
    for (Sprite* node = target->parent(); node; node = node->parent())
        _ancestors[change.id].emplace_back(node);
}

void TouchProcessor::send(const Change& change) {
    Touch* touch = find(change.id);
    if (!touch) return;
    touch->phase = change.phase;
    touch->previousGlobal = std::exchange(touch->global, change.position);
    // Whoever saw the finger come down, and is still there, must see it lift.
    for (const Ref<DisplayObject>& ancestor : _ancestors[change.id]) {
        // Stops at the first target still on the stage.
        if (touch->target->stage()) break;
        touch->target = ancestor;
    }

    touch->target->dispatchEvent(TouchEvent(_touches));

    // Resting with no movement is how this finger must appear in events caused by others.
    touch->phase = TouchPhase::Stationary;
    touch->previousGlobal = touch->global;
    if (change.phase != TouchPhase::Ended) return;
    _ancestors.erase(change.id);
    _touches.erase(_touches.begin() + (touch - _touches.data()));
}

Touch* TouchProcessor::find(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    return found == _touches.end() ? nullptr : &*found;
}

}  // namespace platform
