#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SnapshotList.h"

namespace platform {

/// Sends events, synchronously, to listeners in the order in which they were added.
///
/// Every listener has an owner and ends with it. A handler takes no argument or the event:
///
///     button->addEventListener(Event::TRIGGERED, this, [this] { leave(); });
///     tile->addEventListener(TouchEvent::TOUCH, this, &Grid::onTouch);
///     tile->addEventListener<TouchEvent>(TouchEvent::TOUCH, this, [](TouchEvent& event) { ... });
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E = Event, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void addEventListener(std::string_view type,
                                                                                Owner owner,
                                                                                Handler handler) {
        add(type, *owner, wrap<E>(std::move(handler)), {}, false);
    }

    /// Adding the same method of the same owner again changes nothing.
    template <class Self, class Base, class... E>
    void addEventListener(std::string_view type, Self* owner, void (Base::*method)(E&...)) {
        auto call = [owner, method]([[maybe_unused]] Event& event) {
            (owner->*method)(static_cast<E&>(event)...);
        };
        add(type, *owner, call, keyOf(method), false);
    }

    /// Adds a listener that is removed just before its first call.
    template <class E = Event, class Handler>
    void once(std::string_view type, Owner owner, Handler handler) {
        add(type, *owner, wrap<E>(std::move(handler)), {}, true);
    }

    template <class Method>
    void removeEventListener(std::string_view type, Owner owner, Method method) {
        const MethodKey key = keyOf(method);
        remove(type, *owner, &key);
    }

    /// Removes all of the owner's listeners for the type.
    void removeEventListeners(std::string_view type, Owner owner) { remove(type, *owner, nullptr); }
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) { return !_listeners.isEmpty() && findListener(type); }

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, bool bubbles = false) {
        dispatchEvent(Event(type, bubbles));
    }

protected:
    void onDispose() override;

    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    class Listener;
    using Callback = std::function<void(Event&)>;
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    template <class E, class Handler>
    static Callback wrap(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&>) {
            return [handler = std::move(handler)](Event&) mutable { handler(); };
        } else {
            return [handler = std::move(handler)](Event& event) mutable { handler(static_cast<E&>(event)); };
        }
    }

    template <class Method>
    static MethodKey keyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void add(std::string_view type, Object& owner, Callback callback, const MethodKey& key, bool once);
    void remove(std::string_view type, const Object& owner, const MethodKey* key);
    bool findListener(std::string_view type);
    void bubble(Event& event);

    SnapshotList<Listener> _listeners;
};

}  // namespace platform
