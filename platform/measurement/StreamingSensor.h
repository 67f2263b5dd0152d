#pragma once

#include "platform/measurement/Query.h"
#include "platform/measurement/StreamAdapter.h"
#include "platform/runtime/Timer.h"

namespace platform::measurement {

/// A playback that the sensor follows. It reports where the player is at the start, at intervals and at the
/// stop. A report that fails is not repeated: the next one says more.
class TrackedStream : public Object {
public:
    static constexpr double kReportSeconds = 30;

    TrackedStream(std::shared_ptr<StreamAdapter> adapter, Labels attributes);

    void stop();

private:
    void report(const std::string& event);

    std::shared_ptr<StreamAdapter> _adapter;
    Labels _attributes;
    Ref<Timer> _timer;
};

/// Follows media players for a site, and reports the viewing to the beacon URL.
class StreamingSensor {
public:
    explicit StreamingSensor(std::string siteName) : _siteName(std::move(siteName)) {}

    /// The tracking lasts until the handle is stopped or dropped.
    Ref<TrackedStream> track(std::shared_ptr<StreamAdapter> adapter, Labels attributes) const;

private:
    std::string _siteName;
};

}  // namespace platform::measurement
