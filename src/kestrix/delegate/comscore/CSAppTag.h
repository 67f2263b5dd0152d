/*
 * Forwards calls to the process-wide `AppTag`. Measurements, labels and state changes are calls on
 * the tag, while configuration is read and written directly in its `settings`. Since copies share
 * that one tag, `ComScoreDelegate` can take this class by value, and whatever one user sets,
 * another one sees or overwrites.
 */
#pragma once

#include "kestrix/Types.h"
#include "platform/measurement/AppTag.h"

namespace vorlax::kestrix {

/// The application tag, as the delegate uses it. It has no state: all of them drive the one tag.
class CSAppTag {
public:
    using TransmissionMode = platform::measurement::TransmissionMode;

    // The four methods from here differ only in the event kind they pass on. `ComScoreDelegate`
    // sends page views through `view` and user actions through `hidden`.
    void view(const Labels& labels) { tag().notify("view", labels); }
    void hidden(const Labels& labels) { tag().notify("hidden", labels); }
    void aggregate(const Labels& labels) { tag().notify("aggregate", labels); }
    void start(const Labels& labels) { tag().notify("start", labels); }
    void onEnterForeground() { tag().onEnterForeground(); }
    void onExitForeground() { tag().onExitForeground(); }
    // `ComScoreDelegate` switches this on with a play event and off again when playback is paused,
    // buffers or ends.
    void onUxActive() { tag().setUxActive(true); }
    void onUxInactive() { tag().setUxActive(false); }
    void flushCache() { tag().flushCache(); }

    /// Without a value, removes the label.
    void setLabel(const std::string& key, const OptionalText& value) { tag().setLabel(key, value); }
    // Cannot remove a label, since a `Labels` value is always a text; removal goes through
    // `setLabel` without a value.
    void setLabels(const Labels& labels) { tag().setLabels(labels); }

    void setAppName(const std::string& name) { settings().appName = name; }
    // The text getters return a reference into the shared settings, so a later setter call changes
    // what it shows. Copy the text to keep it.
    const std::string& getAppName() const { return settings().appName; }
    void setCustomerC2(const std::string& id) { settings().customerId = id; }
    const std::string& getCustomerC2() const { return settings().customerId; }
    void setPixelURL(const std::string& url) { settings().pixelUrl = url; }
    const std::string& getPixelURL() const { return settings().pixelUrl; }
    void setPublisherSecret(const std::string& secret) { settings().publisherSecret = secret; }
    const std::string& getPublisherSecret() const { return settings().publisherSecret; }
    void setKeepAliveEnabled(bool isOn) { settings().keepAlive = isOn; }
    bool getKeepAliveEnabled() const { return settings().keepAlive; }
    void setSecure(bool isOn) { settings().secure = isOn; }
    bool getSecure() const { return settings().secure; }
    void errorHandlingEnabled(bool isOn) { settings().errorHandling = isOn; }
    bool getErrorHandlingEnabled() const { return settings().errorHandling; }
    // Live and offline transmission are separate settings; a caller that wants to stop both has to
    // set both.
    void allowLiveTransmission(TransmissionMode mode) { settings().live = mode; }
    TransmissionMode getLiveTransmissionMode() const { return settings().live; }
    void allowOfflineTransmission(TransmissionMode mode) { settings().offline = mode; }
    TransmissionMode getOfflineTransmissionMode() const { return settings().offline; }
    // The time settings differ in unit: seconds here, days for the measurement expiry and minutes
    // for the retry.
    void setCacheFlushingInterval(int seconds) { settings().flushingIntervalSeconds = seconds; }
    int getCacheFlushingInterval() const { return settings().flushingIntervalSeconds; }
    // Stored in the tag's `maxBatchSize`, although the method speaks of files.
    void setCacheMaxBatchFiles(int count) { settings().maxBatchSize = count; }
    int getCacheMaxBatchFiles() const { return settings().maxBatchSize; }
    void setCacheMaxFlushesInARow(int count) { settings().maxFlushesInARow = count; }
    int getCacheMaxFlushesInARow() const { return settings().maxFlushesInARow; }
    void setCacheMaxMeasurements(int count) { settings().maxMeasurements = count; }
    int getCacheMaxMeasurements() const { return settings().maxMeasurements; }
    void setCacheMeasurementExpiry(int days) { settings().measurementExpiryDays = days; }
    int getCacheMeasurementExpiry() const { return settings().measurementExpiryDays; }
    void setCacheMinutesToRetry(int minutes) { settings().minutesToRetry = minutes; }
    int getCacheMinutesToRetry() const { return settings().minutesToRetry; }

    void setAppContext(platform::Object& context) { tag().setAppContext(&context); }
    std::int64_t getGenesis() const { return tag().genesis(); }
    // Read from a constant of the tag's class, so it works without touching the shared tag.
    std::string_view getVersion() const { return AppTag::kVersion; }
    std::string getVisitorID() const { return tag().visitorId(); }

private:
    using AppTag = platform::measurement::AppTag;

    // Looked up on each call rather than kept, which is what lets this class stay without state.
    static AppTag& tag() { return AppTag::shared(); }
    static platform::measurement::TagSettings& settings() { return tag().settings; }
};

}  // namespace vorlax::kestrix
