#pragma once

#include "kestrix/delegate/BaseDelegate.h"
#include "kestrix/delegate/comscore/CSAppTag.h"
#include "kestrix/enumerations/ApplicationType.h"
#include "platform/measurement/StreamingTag.h"

namespace vorlax::kestrix {

using platform::measurement::StreamingTag;

/// The tags are not of the version whose labels the delegate knows.
class UnsupportedComscoreVersion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Audience measurement. It decides what the tags are told and when they may transmit; they do the sending.
class ComScoreDelegate : public BaseDelegate {
public:
    static constexpr std::string_view CS_APP_TAG_VERSION = "2.1311.14";
    static constexpr std::string_view CS_STREAMING_TAG_VERSION = "4.1311.19";
    static constexpr bool CS_KEEP_ALIVE = true;
    // Deployment settings, so that no secret stands in the source.
    static std::string CS_PUBLISHER_SECRET();
    static std::string CS_CLIENT_ID();

    static Config getDefaultConfig();
    /// With `debug`, throws `std::invalid_argument` instead of giving false.
    static bool validateConfig(const Config& config, bool debug);

    /// Throws `UnsupportedComscoreVersion`, after the application tag has been set up.
    ComScoreDelegate(const std::string& appName, ApplicationType appType, const std::string& startCounterName,
                     Context& context, std::unique_ptr<StreamingTag> streamingTag, CSAppTag appTag,
                     const Config& config);

    void setContentLanguage(const std::string& language) override;
    void setCacheMode(KestrixCacheMode mode) override;
    void flushCache() override;
    void setCounterName(const std::string& counterName) override;
    void addLabels(const Labels& labels) override;
    void addLabel(const std::string& key, const std::string& value) override;
    void removeLabels(const Labels& labels) override;
    void removeLabel(const std::string& key) override;
    void appForegrounded() override;
    void appBackgrounded() override;
    void viewEvent(const std::string& counterName, Labels& eventLabels) override;
    void userActionEvent(const std::string& actionType, const std::string& actionName,
                         Labels& eventLabels) override;
    void setPlayerName(const std::string& name) override;
    void setPlayerVersion(const std::string& version) override;
    void setPlayerIsPopped(bool isPopped) override;
    void setPlayerWindowState(std::optional<WindowState> windowState) override;
    void setPlayerVolume(int volume) override;
    void setPlayerIsSubtitled(bool isSubtitled) override;
    void setMedia(const Media& media) override;
    void setMediaLength(double length) override;
    void setMediaBitrate(int bitrate) override;
    void avPlayEvent(double position, Labels& eventLabels) override;
    void avPauseEvent(double position, Labels& eventLabels) override;
    void avBufferEvent(double position, Labels& eventLabels) override;
    void avEndEvent(double position, Labels& eventLabels) override;
    void avRewindEvent(double position, int rate, Labels& eventLabels) override;
    void avFastForwardEvent(double position, int rate, Labels& eventLabels) override;
    void avSeekEvent(double position, Labels& eventLabels) override;
    void avUserActionEvent(const std::string& actionType, const std::string& actionName, double position,
                           Labels& eventLabels) override;

private:
    using PlayerEvent = platform::measurement::PlayerEvent;
    using TransmissionMode = CSAppTag::TransmissionMode;

    void checkVersions() const;
    void setTransmission(TransmissionMode mode);
    /// Reports an event after which the media is not playing.
    void interrupt(PlayerEvent event, double position, const Labels& labels);
    void pauseFor(const std::string& control, double position, Labels& labels);

    std::unique_ptr<StreamingTag> _streamingTag;
    CSAppTag _appTag;
};

}  // namespace vorlax::kestrix
