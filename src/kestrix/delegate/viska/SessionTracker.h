#pragma once

#include "kestrix/Types.h"

namespace vorlax::kestrix {

struct EventSessionData {
    std::string sessionId;
    std::string eventTs;
};

/// Groups events into sessions. The first starts with the tracker, and another after each long silence.
class SessionTracker {
public:
    /// The longest silence within a session, in milliseconds.
    static constexpr double SESSION_LENGTH = 30 * 60 * 1000;
    static constexpr const char* SEPARATOR = "-";

    /// Throws `std::invalid_argument` without a device id.
    explicit SessionTracker(const OptionalText& deviceId);

    /// The session and the time of an event that happens now.
    EventSessionData sessionizeEvent();

private:
    std::string _deviceId;
    double _sessionStart;
    double _lastRequest;
};

}  // namespace vorlax::kestrix
