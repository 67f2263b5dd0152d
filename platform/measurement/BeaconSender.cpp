/*
 * Puts each new beacon in the cache and sends from there, one request at a time. flush() grants an
 * allowance and starts the chain; sendNext() issues a request, and onResponse() either removes the
 * beacon and goes on to the next or ends the chain until a later flush. Live beacons pass free,
 * while held ones use up the allowance.
 */
#include "platform/measurement/BeaconSender.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/measurement/Query.h"
#include "platform/runtime/Http.h"

namespace platform::measurement {
namespace {

constexpr double kSecondsPerMinute = 60;

/// Taken, even if the rest of the answer went wrong; or refused for what it is, so that trying again would
/// only hold up the beacons behind it.
bool isSettled(int status) {
    constexpr int kBadRequest = 400;
    constexpr int kUriTooLong = 414;
    // Thus 204 settles a beacon, while 503, or a status of 0, leaves it in the cache.
    return status / 100 == 2 || status == kBadRequest || status == kUriTooLong;
}

}  // namespace

void BeaconSender::send(std::string query) {
    const bool isLive = _settings.live == TransmissionMode::Default;
    _cache.add({std::move(query), static_cast<std::int64_t>(Clock::epochMs()), isLive});
    if (isLive) flush();
}

void BeaconSender::flush() {
    // With 10 flushes of 20 beacons, 200 held beacons may go. The product is taken in 64 bits, so
    // large settings do not overflow an int.
    _allowance = std::int64_t{_settings.maxFlushesInARow} * _settings.maxBatchSize;
    _nextFlushSeconds = Clock::seconds() + _settings.flushingIntervalSeconds;
    sendNext();
}

void BeaconSender::poll() {
    if (Clock::seconds() >= _nextFlushSeconds) flush();
    _cache.saveInBackground();
}

const Beacon* BeaconSender::nextBeacon() const {
    const auto& beacons = _cache.beacons();
    const auto next = _settings.offline == TransmissionMode::Default
                          ? beacons.begin()
                          : std::ranges::find_if(beacons, &Beacon::isLive);
    // When the oldest beacon is held and the allowance is spent, nothing goes, not even a live
    // beacon behind it; that keeps the order.
    return next != beacons.end() && (next->isLive || _allowance > 0) ? &*next : nullptr;
}

std::string BeaconSender::address() const {
    std::string url = _settings.pixelUrl;
    if (_settings.secure && url.starts_with("http:")) url.insert(url.find(':'), "s");
    return url;
}

void BeaconSender::sendNext() {
    if (_isSending) return;
    // This has to come before the choice, since erasing from the cache could leave the chosen
    // pointer dangling. The callback takes the serial for the same reason.
    _cache.dropExpired();
    const Beacon* beacon = nextBeacon();
    if (!beacon) return;
    if (!beacon->isLive) --_allowance;
    _isSending = true;
    sendHttp({.url = withQuery(address(), beacon->query)}, &_lifetime,
             [this, serial = beacon->serial](const HttpResponse& response) { onResponse(serial, response); });
}

void BeaconSender::onResponse(std::uint64_t serial, const HttpResponse& response) {
    // Cleared first, or the sendNext() below would return at once and the chain would stop.
    _isSending = false;
    if (!response.ok() && !_settings.errorHandling) trace("[ BeaconSender ] ", response.error);
    if (isSettled(response.status)) {
        _cache.remove(serial);
        sendNext();
    } else {
        // Beacons that were live now count against the allowance, and stay put if offline
        // transmission is `Never`. With 2 minutes to retry, poll() flushes again after 120
        // seconds.
        _cache.holdAll();
        _nextFlushSeconds = Clock::seconds() + _settings.minutesToRetry * kSecondsPerMinute;
    }
}

}  // namespace platform::measurement
