#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {

using NativeValue = std::variant<std::monostate, bool, double, std::string>;

class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

    std::string code;
    /// The payload.
    std::string level;
};

/// Native code that the game reaches by named calls and that answers with `StatusEvent`s.
class NativeExtension : public EventDispatcher {
public:
    using Factory = std::function<Ref<NativeExtension>()>;

    /// Says how contexts of an extension are made until the runtime closes, replacing an earlier factory.
    static void registerExtension(std::string_view id, Factory factory);
    /// A new context, polled every frame until it is disposed or dropped; none for an unknown id.
    static Ref<NativeExtension> createContext(std::string_view id);

    virtual NativeValue call(std::string_view function, const std::vector<NativeValue>& arguments = {}) = 0;

    /// Called by the runtime between frames. Status events are dispatched from here, never from `call`.
    virtual void poll() {}
};

}  // namespace platform
