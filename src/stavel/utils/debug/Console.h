#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "platform/core/Log.h"

namespace vorlax {

/// A debug console for a build that runs inside a web page.
class Console {
public:
    /// Calls a function of the host page. A build without a page leaves it empty.
    static inline std::function<void(std::string_view function, std::string_view argument)> callPage;

    /// While it lives, an uncaught error is reported through `error` before the program ends.
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();

    /// Also writes each argument to the diagnostic log.
    template <class... Arguments>
    static void log(const Arguments&... arguments) {
        send("console.log", arguments...);
        (platform::trace(arguments), ...);
    }
    template <class... Arguments>
    static void warn(const Arguments&... arguments) {
        send("console.warn", arguments...);
    }
    template <class... Arguments>
    static void error(const Arguments&... arguments) {
        send("console.error", arguments...);
    }

private:
    template <class... Arguments>
    static void send(std::string_view function, const Arguments&... arguments) {
        if (callPage) (callPage(function, platform::concat(arguments)), ...);
    }

    std::terminate_handler _previousHandler;
};

}  // namespace vorlax
