#pragma once

#include "platform/measurement/BeaconCache.h"

namespace platform {
struct HttpResponse;
}

namespace platform::measurement {

/// Delivers beacons one at a time, so that they arrive in order. Each stays in the cache until the server has
/// answered for it, so one that is under way at exit may arrive twice.
class BeaconSender {
public:
    explicit BeaconSender(const TagSettings& settings) : _settings(settings), _cache(settings) {}

    void send(std::string query);
    /// Starts on the cached beacons now, if offline transmission is allowed.
    void flush();
    /// Flushes when that is due and saves what is waiting. For calling about once a second.
    void poll();
    /// Saves what is waiting, for the next run.
    void close() { _cache.save(); }

private:
    const Beacon* nextBeacon() const;
    std::string address() const;
    void sendNext();
    void onResponse(std::uint64_t serial, const HttpResponse& response);

    const TagSettings& _settings;
    BeaconCache _cache;
    /// How many more cached beacons the current flush may send.
    std::int64_t _allowance = 0;
    double _nextFlushSeconds = 0;
    bool _isSending = false;
    Object _lifetime;
};

}  // namespace platform::measurement
