/*
 * Turns application events into signed query strings and hands them to a `BeaconSender`. `notify`
 * is the way out for all events, including the foreground changes and the keep-alive. A timer,
 * started by `setAppContext`, drives `poll`, which lets the sender work and decides when a
 * keep-alive is due.
 */
#include "platform/measurement/AppTag.h"

#include "platform/core/Clock.h"
#include "platform/core/Shutdown.h"
#include "platform/measurement/DeviceIdentifier.h"
#include "platform/measurement/Digest.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Timer.h"

namespace platform::measurement {
namespace {

constexpr double kPollIntervalMs = 1000;

Ref<AppTag> sharedTag;

std::int64_t nowMs() {
    return static_cast<std::int64_t>(Clock::epochMs());
}

}  // namespace

AppTag& AppTag::shared() {
    if (!sharedTag) {
        sharedTag = make<AppTag>();
        atLastShutdown([] { disposeAndClear(sharedTag); });
    }
    return *sharedTag;
}

AppTag::AppTag() : _genesis(nowMs()) {}
AppTag::~AppTag() = default;

void AppTag::onDispose() {
    // The timer goes first, so that no poll reaches a closed sender.
    disposeAndClear(_timer);
    if (_sender) _sender->close();
    _sender.reset();
    Object::onDispose();
}

void AppTag::setAppContext(Owner context) {
    // A second call replaces the timer, so there is never more than one polling.
    disposeAndClear(_timer);
    _timer = make<Timer>(kPollIntervalMs);
    _timer->endWith(*context);
    _timer->addEventListener(Timer::TIMER, this, &AppTag::poll);
    _timer->start();
}

BeaconSender* AppTag::sender() {
    if (leadsNowhere(settings.pixelUrl)) return nullptr;
    // Made on first need, which leaves time to fill in `settings` after construction.
    return _sender ? &*_sender : &_sender.emplace(settings);
}

void AppTag::notify(std::string_view event, const Labels& labels) {
    _lastBeaconSeconds = Clock::seconds();
    // Later overlays win: the call's labels replace persistent ones of the same name, and the
    // tag's own replace both. With no sender, `ownLabels` is not called and the beacon count stays
    // put.
    if (BeaconSender* out = sender())
        out->send(withSignature(toQuery(overlaid(overlaid(_labels, labels), ownLabels(event)))));
}

Labels AppTag::ownLabels(std::string_view event) {
    Labels labels = {{"tag_event", std::string(event)},
                     {"tag_time", std::to_string(nowMs())},
                     {"tag_run", std::to_string(_genesis)},
                     {"tag_count", std::to_string(++_beaconCount)}};
    if (!settings.appName.empty()) labels["tag_app"] = settings.appName;
    if (!settings.customerId.empty()) labels["tag_customer"] = settings.customerId;
    return labels;
}

std::string AppTag::withSignature(std::string query) const {
    if (settings.publisherSecret.empty()) return query;
    // The signature covers the query exactly as it stands here, so nothing may be added or
    // reordered before it is appended.
    return query + "&tag_signature=" + toHex(hmacSha1(settings.publisherSecret, query));
}

void AppTag::onEnterForeground() {
    _isInForeground = true;
    notify("foreground");
}

void AppTag::onExitForeground() {
    _isInForeground = false;
    notify("background");
}

void AppTag::flushCache() {
    if (BeaconSender* out = sender()) out->flush();
}

void AppTag::setLabel(const std::string& key, const std::optional<std::string>& value) {
    if (value) {
        _labels[key] = *value;
    } else {
        _labels.erase(key);
    }
}

std::string AppTag::visitorId() const {
    // A keyed hash, so the result stays the same only while both the secret and the device
    // identifier do.
    return toHex(hmacSha1(settings.publisherSecret, deviceIdentifier()));
}

void AppTag::poll() {
    // Uses the member rather than `sender()`, so polling alone never makes a sender.
    if (_sender) _sender->poll();
    const bool isInUse = _isInForeground || _isUxActive;
    // After a beacon at 100 s, the first poll from 1300 s on sends a keep-alive. `notify` resets
    // the time, so any other event postpones it.
    if (settings.keepAlive && isInUse && Clock::seconds() - _lastBeaconSeconds >= kKeepAliveSeconds)
        notify("keep-alive");
}

}  // namespace platform::measurement
