/*
 * Follows a playback by sending a report at the start, one at each tick of a timer and one at the
 * stop. track() stamps the site name on the attributes and hands them to a new TrackedStream,
 * whose constructor starts the timer and reports at once. Each report asks the adapter afresh, so
 * the adapter must not be null.
 */
#include "platform/measurement/StreamingSensor.h"

#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"

namespace platform::measurement {

TrackedStream::TrackedStream(std::shared_ptr<StreamAdapter> adapter, Labels attributes)
    : _adapter(std::move(adapter)),
      _attributes(std::move(attributes)),
      _timer(make<Timer>(kReportSeconds * 1000)) {
    // Ties the timer to this object, so that it does not go on ticking after the tracking has
    // ended. The interval comes to 30,000 ms.
    _timer->endWith(*this);
    _timer->addEventListener(Timer::TIMER, this, [this] { report("progress"); });
    _timer->start();
    report("start");
}

void TrackedStream::stop() {
    // A second call finds the object disposed and sends nothing, so a playback gets one stop
    // report at most. Dropping the handle without this call gives none.
    if (isDisposed()) return;
    report("stop");
    dispose();
}

void TrackedStream::report(const std::string& event) {
    const auto size = [](int width, int height) {
        return std::to_string(width) + "x" + std::to_string(height);
    };
    const StreamMeta& meta = _adapter->getMeta();
    const Labels sample = {{"sensor_event", event},
                           {"sensor_position", std::to_string(_adapter->getPosition())},
                           {"sensor_duration", std::to_string(_adapter->getDuration())},
                           {"sensor_picture", size(_adapter->getWidth(), _adapter->getHeight())},
                           {"sensor_screen", size(meta.getScreenWidth(), meta.getScreenHeight())},
                           {"sensor_player", meta.getPlayerName()},
                           {"sensor_player_version", meta.getPlayerVersion()}};
    // The sample lies on top, so an attribute named "sensor_event" cannot hide the real event. If
    // the query grows too long, toQuery() leaves out the longest pairs, whichever side they came
    // from.
    const std::string query = toQuery(overlaid(_attributes, sample));
    sendHttp({.url = withQuery(deploymentSetting("VORLAX_BEACON_URL"), query)}, this, [](const auto&) {});
}

Ref<TrackedStream> StreamingSensor::track(std::shared_ptr<StreamAdapter> adapter, Labels attributes) const {
    // Replaces a "sensor_site" that the caller may have set.
    attributes["sensor_site"] = _siteName;
    return make<TrackedStream>(std::move(adapter), std::move(attributes));
}

}  // namespace platform::measurement
