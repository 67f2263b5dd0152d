#pragma once

#include "kestrix/Checks.h"
#include "kestrix/delegate/BaseDelegate.h"
#include "platform/measurement/StreamingSensor.h"

namespace vorlax::kestrix {

/// Has the streaming sensor follow a player from a play event to the next end event. Off by default.
class SpringDelegate : public BaseDelegate {
public:
    static constexpr const char* StreamKey = "stream";
    static constexpr const char* StreamIsOnDemandValue = "od";
    static constexpr const char* StreamIsLiveValuePrefix = "live/";
    static constexpr const char* SiteNameKey = "sitename";
    static constexpr const char* SiteNameDefaultValue = "qel";
    static constexpr const char* ContentIdKey = "cq";
    static constexpr const char* MediaLengthKey = "dur";

    static Config getDefaultConfig();

    /// With `debug`, a call out of order throws an `IllegalOperationError` instead of being ignored.
    SpringDelegate(const std::string& appName, const Context& context, const Config& config,
                   bool debug = false);

    void setPlayerName(const std::string& name) override;
    void setPlayerVersion(const std::string& version) override;
    void setMedia(const Media& media) override;
    void setMediaLength(double length) override;
    void avPlayEvent(double position, Labels& eventLabels) override;
    void avEndEvent(double position, Labels& eventLabels) override;
    void setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream> stream) override;
    void setPlayerDelegate(std::shared_ptr<const PlayerDelegate> playerDelegate) override;
    /// The same as an end event.
    void avStopEvent(double position, Labels& eventLabels);

private:
    void stopTracking(std::string_view messageIfIdle);

    platform::measurement::StreamingSensor _sensor{SiteNameDefaultValue};
    Checks _check;
    OptionalText _playerName;
    OptionalText _playerVersion;
    std::shared_ptr<platform::measurement::StreamAdapter> _playerDelegate;
    std::optional<Labels> _mediaAttributes;
    platform::Ref<platform::measurement::TrackedStream> _stream;
};

}  // namespace vorlax::kestrix
