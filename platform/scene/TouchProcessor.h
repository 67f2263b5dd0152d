#pragma once

#include <map>
#include <vector>

#include "platform/scene/Touch.h"

namespace platform {

/// Turns the changes of fingers into a layer's `TouchEvent`s, one event for each change.
class TouchProcessor {
public:
    void enqueue(int id, TouchPhase phase, Point position);
    void deliver(DisplayObject& stage, bool multitouch);

private:
    struct Change {
        int id;
        TouchPhase phase;
        Point position;
    };

    void begin(const Change& change, DisplayObject& stage);
    void send(const Change& change);
    Touch* find(int id);

    std::vector<Change> _queue;
    std::vector<Touch> _touches;
    /// For each finger, its target's ancestors as they were when it came down, nearest first.
    std::map<int, std::vector<Ref<DisplayObject>>> _ancestors;
};

}  // namespace platform
