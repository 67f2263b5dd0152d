/*
 * Sorts log lines into two lists through a sink that holds this object's address, so the
 * destructor has to unhook it.
 */
#include "tests/support/CapturedLog.h"

#include "platform/core/Log.h"

namespace vorlax {
using platform::Log;

CapturedLog::CapturedLog() {
    Log::setSink([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? errors : traces).emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    Log::setSink({});
    Log::setVerbose(false);
}

}  // namespace vorlax
