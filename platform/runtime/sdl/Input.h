#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/scene/Touch.h"

struct SDL_Cursor;
union SDL_Event;

namespace platform {

class GlWindow;
class Runtime;

/// Turns the window's events into touches, keys and changes of focus. The mouse acts as one finger.
class Input {
public:
    Input(const GlWindow& window, Runtime& runtime);

    /// Handles every event that has arrived.
    void poll();
    /// Whether SDL has reported, since the last call, that the GL context is lost.
    bool takeContextLoss() { return std::exchange(_contextLost, false); }

private:
    /// A touch device, and a finger on it.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    void handle(const SDL_Event& event);
    void updateCursor(Point inWindow);
    void onMouseButton(const SDL_Event& event, TouchPhase phase);
    void onFinger(const SDL_Event& event, TouchPhase phase);
    void onPointer(Pointer pointer, TouchPhase phase, Point inWindow);

    const GlWindow& _window;
    Runtime& _runtime;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _handCursor{nullptr, nullptr};
    /// The touch id of each pointer that is down.
    std::map<Pointer, int> _touches;
    int _nextTouchId = 0;
    bool _contextLost = false;
};

}  // namespace platform
