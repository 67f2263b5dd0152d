/*
 * Keeps each listener as an object tied to its owner, and calls those of the event's type before
 * climbing to the parent. However a listener ends, its disposal is what takes it off the list, so
 * removal, a lost owner and a one-time call share one path.
 */
#include "platform/core/EventDispatcher.h"

#include <string>

#include "platform/core/LiveCounts.h"

namespace platform {

class EventDispatcher::Listener : public Object {
public:
    Listener(EventDispatcher& source, std::string_view type, const Object& owner, Callback callback,
             const MethodKey& key, bool once)
        : source(source), type(type), owner(&owner), callback(std::move(callback)), key(key), once(once) {
        ++liveCounts.listeners;
    }

    EventDispatcher& source;
    // A copy, since the caller's view may not last as long as the listener.
    const std::string type;
    const Object* const owner;
    const Callback callback;
    const MethodKey key;
    const bool once;

private:
    void onDispose() override {
        --liveCounts.listeners;
        source._listeners.remove(this);
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Listeners refer back to this object, so they must end while its list still exists.
    removeAllEventListeners();
}

void EventDispatcher::removeAllEventListeners() {
    _listeners.forEach([](Listener& listener) { listener.dispose(); });
}

bool EventDispatcher::findListener(std::string_view type) {
    bool found = false;
    _listeners.forEach([&](const Listener& listener) { found = found || listener.type == type; });
    return found;
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    bubble(event);
}

void EventDispatcher::onDispose() {
    removeAllEventListeners();
}

void EventDispatcher::add(std::string_view type, Object& owner, Callback callback, const MethodKey& key,
                          bool once) {
    bool duplicate = false;
    // Handlers that are not methods come with the default key and skip this test, so adding one
    // twice makes two listeners.
    if (key != MethodKey{}) {
        _listeners.forEach([&](const Listener& listener) {
            duplicate =
                duplicate || (listener.type == type && listener.owner == &owner && listener.key == key);
        });
    }
    if (duplicate || isDisposed()) return;
    auto listener = make<Listener>(*this, type, owner, std::move(callback), key, once);
    _listeners.add(listener);
    // Comes after the listing, because an owner that has already ended disposes the listener at
    // once, and that must find it in the list.
    listener->endWith(owner);
}

void EventDispatcher::remove(std::string_view type, const Object& owner, const MethodKey* key) {
    _listeners.forEach([&](Listener& listener) {
        // Without a key, each handler of this owner and type goes.
        if (listener.type == type && listener.owner == &owner && (!key || listener.key == *key))
            listener.dispose();
    });
}

void EventDispatcher::bubble(Event& event) {
    // Taken first: a handler may remove this object from its parent.
    EventDispatcher* parent = bubbleParent();
    _listeners.forEach([&](Listener& listener) {
        if (listener.type != event.type) return;
        // Ended before the call, so that a handler that sends the same type again is not called
        // twice. Disposal does not free the callback.
        if (listener.once) listener.dispose();
        event.currentTarget = this;
        listener.callback(event);
    });
    // Read after the handlers have run, so any of them can stop the climb, though not the other
    // listeners here.
    if (parent && event.bubbles) parent->bubble(event);
}

}  // namespace platform
