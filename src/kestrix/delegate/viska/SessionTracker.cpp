/*
 * Derives a session id from the device id and the session's start time, and moves that start when
 * an event follows too long a silence.
 */
#include "kestrix/delegate/viska/SessionTracker.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"

namespace vorlax::kestrix {
namespace {

double nowMs() {
    return std::floor(platform::Clock::epochMs());
}

}  // namespace

SessionTracker::SessionTracker(const OptionalText& deviceId)
    : _sessionStart(nowMs()), _lastRequest(_sessionStart) {
    if (!deviceId) throw std::invalid_argument("deviceId cannot be null");
    if (deviceId->empty()) throw std::invalid_argument("deviceId cannot be an empty string");
    _deviceId = *deviceId + SEPARATOR;
}

EventSessionData SessionTracker::sessionizeEvent() {
    const double now = nowMs();
    // The limit itself still belongs to the session: after an event at 1000, one at 1801000 stays
    // in it and one at 1801001 starts another.
    if (_lastRequest + SESSION_LENGTH < now) _sessionStart = now;
    _lastRequest = now;
    return {_deviceId + platform::toString(_sessionStart), platform::toString(now)};
}

}  // namespace vorlax::kestrix
