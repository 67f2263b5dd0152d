/*
 * Passes each line to the sink, or to stderr without one. One mutex guards both replacing and
 * calling the sink, so a sink must not log or call `setSink` itself: the lock is not recursive.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::atomic<bool> verboseLog = false;
std::mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::setVerbose(bool verbose) {
    verboseLog = verbose;
}

bool Log::isVerbose() {
    return verboseLog;
}

void Log::setSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void Log::write(Level level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform
