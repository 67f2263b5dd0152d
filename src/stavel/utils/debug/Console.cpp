/*
 * Reports uncaught errors from the terminate handler, and restores the earlier handler on
 * destruction.
 */
#include "stavel/utils/debug/Console.h"

#include <cstdlib>

namespace vorlax {
namespace {

[[noreturn]] void reportUncaughtError() {
    try {
        // Terminate can also come without an exception; then nothing is reported.
        if (const auto thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::exception& thrown) {
        Console::error(thrown.what());
    } catch (...) {
        Console::error("Unknown error");
    }
    // A terminate handler must not return.
    std::abort();
}

}  // namespace

Console::Console() : _previousHandler(std::set_terminate(reportUncaughtError)) {}

Console::~Console() {
    std::set_terminate(_previousHandler);
}

}  // namespace vorlax
