#pragma once

#include <optional>

#include "platform/measurement/BeaconSender.h"
#include "platform/measurement/Query.h"

namespace platform {
class Timer;
}

namespace platform::measurement {

/// Counts what happens in an application, each event as one beacon; docs/deployment.md has the format.
/// While `settings.pixelUrl` leads nowhere it builds, keeps and writes nothing.
class AppTag : public Object {
public:
    static constexpr std::string_view kVersion = "2.1311.14";
    static constexpr double kKeepAliveSeconds = 20 * 60;

    /// The one tag, made on first use and kept until the runtime closes.
    static AppTag& shared();

    AppTag();
    ~AppTag() override;

    /// The tag retries, saves and keeps alive for as long as `context` lives.
    void setAppContext(Owner context);

    /// Sends a beacon with the persistent labels, overlaid by `labels`.
    void notify(std::string_view event, const Labels& labels = {});
    void onEnterForeground();
    void onExitForeground();
    /// While media plays, the application counts as in use even in the background.
    void setUxActive(bool isActive) { _isUxActive = isActive; }
    void flushCache();

    /// Sets a persistent label, or without a value removes it.
    void setLabel(const std::string& key, const std::optional<std::string>& value);
    void setLabels(const Labels& labels) { _labels = overlaid(std::move(_labels), labels); }

    /// When this run began, in milliseconds since the epoch.
    std::int64_t genesis() const { return _genesis; }
    /// Stands for this installation, and differs from publisher to publisher.
    std::string visitorId() const;

    TagSettings settings;

protected:
    void onDispose() override;

private:
    /// None while there is nowhere to send to.
    BeaconSender* sender();
    Labels ownLabels(std::string_view event);
    std::string withSignature(std::string query) const;
    void poll();

    const std::int64_t _genesis;
    Labels _labels;
    std::optional<BeaconSender> _sender;
    Ref<Timer> _timer;
    std::int64_t _beaconCount = 0;
    double _lastBeaconSeconds = 0;
    bool _isInForeground = false;
    bool _isUxActive = false;
};

}  // namespace platform::measurement
