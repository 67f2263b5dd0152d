/*
 * Drains SDL's event queue and passes the results on: keys, focus and quitting to the runtime,
 * touches to the layers in stage coordinates. Mouse and fingers meet in onPointer(), which gives
 * each press a touch id and keeps it until the release. A lost context is only noted here, for the
 * owner to collect with takeContextLoss(). The window and the runtime are held by reference and
 * must outlive this object.
 */
#include "platform/runtime/sdl/Input.h"

#include <SDL.h>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/sdl/GlWindow.h"
#include "platform/scene/Layer.h"

namespace platform {
namespace {

// SDL reserves this device id for the mouse, so the pair cannot collide with a real finger.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_MENU: return Key::Menu;
        case SDLK_AC_SEARCH: return Key::Search;
        // The key is still reported, and handle() passes the raw key code along with it.
        default: return Key::Other;
    }
}

Point pointAt(double x, double y) {
    return {x, y};
}

}  // namespace

Input::Input(const GlWindow& window, Runtime& runtime) : _window(window), _runtime(runtime) {
    // SDL would report each finger as a click too, and on phones each click as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise the click that brings the window to the front would be swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL can have text input switched on from the start, but handle() makes no use of text
    // events.
    SDL_StopTextInput();
}

void Input::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return _runtime.exit();
        case SDL_MOUSEBUTTONDOWN: return onMouseButton(event, TouchPhase::Began);
        case SDL_MOUSEBUTTONUP: return onMouseButton(event, TouchPhase::Ended);
        case SDL_MOUSEMOTION:
            // The cursor is checked only when the mouse moves, so a change in the scene beneath a
            // resting mouse shows at the next motion.
            updateCursor(pointAt(event.motion.x, event.motion.y));
            return onPointer(kMouse, TouchPhase::Moved, pointAt(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return onFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return onFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return onFinger(event, TouchPhase::Ended);
        case SDL_KEYDOWN:
            // A key held down counts as one press, since its repeats are dropped.
            if (!event.key.repeat) _runtime.pressKey(keyOf(event.key.keysym.sym), event.key.keysym.sym);
            return;
        // A phone's system may take the context while the app is away.
        case SDL_RENDER_DEVICE_RESET: _contextLost = true; return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _runtime.setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _runtime.setActive(false);
            return;
        default: return;
    }
}

void Input::updateCursor(Point inWindow) {
    if (!Layer::wantsHandCursorAt(_window.toStage(inWindow))) {
        // Freeing the cursor in use brings the normal one back.
        _handCursor.reset();
    } else if (!_handCursor) {
        // Made once on entering a hand area and kept while the mouse stays in one. SDL does not
        // take ownership, so the pointer must live as long as the cursor is in use.
        _handCursor = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
        SDL_SetCursor(_handCursor.get());
    }
}

void Input::onMouseButton(const SDL_Event& event, TouchPhase phase) {
    if (event.button.button == SDL_BUTTON_LEFT)
        onPointer(kMouse, phase, pointAt(event.button.x, event.button.y));
}

// SDL numbers an unknown device type below the direct one, so the fingers of such a device still
// count.
void Input::onFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports its fingers as well, but they are nowhere on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as shares of the window: 0.5 across a window 800 wide is 400.
    const Point size = _window.size();
    onPointer({finger.touchId, finger.fingerId}, phase, {finger.x * size.x, finger.y * size.y});
}

// A touch has to begin on the stage, but may then move and end anywhere, and keeps its id
// throughout.
void Input::onPointer(Pointer pointer, TouchPhase phase, Point inWindow) {
    const Point position = _window.toStage(inWindow);
    if (phase == TouchPhase::Began) {
        const DeviceFacts& device = _runtime.device();
        const Point stageSize = pointAt(device.width, device.height);
        const bool isOnStage = Rectangle{0, 0, stageSize.x, stageSize.y}.contains(position);
        // A second press of a pointer that is already down fails to insert and is dropped, so the
        // first touch goes on under its id.
        if (!isOnStage || !_touches.emplace(pointer, _nextTouchId++).second) return;
    }
    const auto touch = _touches.find(pointer);
    // Mouse motion without a button held ends here, and so do the moves and the release of a press
    // that began off the stage.
    if (touch == _touches.end()) return;
    Layer::broadcastTouch(touch->second, phase, position);
    if (phase == TouchPhase::Ended) _touches.erase(touch);
}

}  // namespace platform
