#pragma once

#include "kestrix/Cleaner.h"
#include "kestrix/device/KestrixDeviceDataProvider.h"
#include "kestrix/factory/KestrixDelegateFactory.h"

namespace vorlax::kestrix {

/// Checks and cleans every call, adds the standard labels and hands it on to each delegate in turn.
///
/// Nothing throws unless the configuration's "debug" is above 0. Then the caller's mistakes and the
/// delegates' errors do. With a configuration that is not valid, the client has no delegates.
class KestrixClient : public Kestrix, public Cleaner {
public:
    static constexpr const char* LOGICAL_INTERFACE_VERSION = "10.0.0";
    static constexpr const char* BUILD_VERSION = "3.0.0";
    static constexpr const char* KESTRIX_LIB_NAME = "kestrix_cpp";

    static Config getDefaultConfig();

    /// `config` overlays the defaults of the client and the delegates. `context` has to outlive the last
    /// call.
    KestrixClient(const std::string& appName, std::optional<ApplicationType> appType,
                  const std::string& startCounterName, Context* context, const Config& config,
                  std::unique_ptr<KestrixDelegateFactory> delegateFactory = nullptr,
                  std::unique_ptr<KestrixDeviceDataProvider> deviceDataProvider = nullptr);

    std::string getAPIVersion() const override { return LOGICAL_INTERFACE_VERSION; }
    std::string getImplementationVersion() const override { return BUILD_VERSION; }
    const OptionalText& getDeviceId() const { return _deviceId; }
    std::optional<KestrixCacheMode> getCacheMode() const override { return _cacheMode; }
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
    void errorEvent(const std::exception& error, Labels& eventLabels) override;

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
    void setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream> stream) override;
    void setPlayerDelegate(std::shared_ptr<const PlayerDelegate> playerDelegate) override;

private:
    Config collate(const Config& callersConfig) const;
    bool validate(const std::string& appName, std::optional<ApplicationType> appType,
                  const Config& config) const;
    /// Writes the standard labels into the caller's set, and gives a clean copy of it.
    Labels setStandardEventLabels(const std::string& eventName, Labels& labels) const;
    /// Before the first view, a user action has to name its page itself.
    bool takeCounterNameFrom(Labels& labels) const;
    bool hasMedia() const;
    bool acceptsLength(double length) const;
    double playhead(double position) const { return _media->isLive() ? 0 : position; }

    /// Runs `work`, and outside debug mode swallows what it throws.
    template <class Work>
    void guarded(Work work);
    /// Calls every delegate, each with its own copy of the arguments.
    template <class Operation, class... Arguments>
    void fanOut(Operation operation, const Arguments&... arguments);
    /// True when the event has reached every delegate.
    template <class Operation, class... Rate>
    bool avEvent(Operation operation, const std::string& eventName, double position, Labels& labels,
                 Rate... rate);

    Context* _context;
    std::unique_ptr<KestrixDeviceDataProvider> _deviceDataProvider;
    OptionalText _deviceId;
    Delegates _consumers;
    std::optional<KestrixCacheMode> _cacheMode;
    std::optional<Media> _media;
    bool _counterNameSet = false;
    bool _appInForeground = false;
    /// From a play event to the next end event.
    bool _isMediaActive = false;
};

}  // namespace vorlax::kestrix
