#pragma once

#include "kestrix/delegate/BaseDelegate.h"
#include "kestrix/delegate/viska/SessionTracker.h"
#include "kestrix/enumerations/ViskaEventType.h"
#include "platform/core/Object.h"
#include "viska/ViskaEvent.h"

namespace vorlax::kestrix {

/// What the delegate has been told that later events repeat.
struct ViskaDataHelper {
    OptionalText counterName;
    OptionalText trace;
    OptionalText mediaContentId;
    OptionalText mediaAVType;
    OptionalText mediaIsOnDemand;
    OptionalText mediaRetrievalType;
    OptionalText mediaLength;
    OptionalText mediaBitrate;
    OptionalText mediaCDN;
};

/// Real-user monitoring: each event is posted at once, on its own. One that fails is lost, and only counted.
class ViskaDelegate : public BaseDelegate {
public:
    static Config getDefaultConfig();
    /// With `debug`, throws `std::invalid_argument` instead of giving false.
    static bool validateConfig(const Config& config, bool debug);

    ViskaDelegate(std::string appName, const Context& context, const Config& config);

    std::string getAPIVersion() const override;
    void setCounterName(const std::string& counterName) override;
    void addLabels(const Labels& labels) override;
    void addLabel(const std::string& key, const std::string& value) override;
    void removeLabels(const Labels& labels) override;
    void removeLabel(const std::string& key) override;
    void viewEvent(const std::string& counterName, Labels& eventLabels) override;
    void userActionEvent(const std::string& actionType, const std::string& actionName,
                         Labels& eventLabels) override;
    void errorEvent(const std::exception& error, Labels& eventLabels) override;
    void setMedia(const Media& media) override;
    void setMediaLength(double length) override;
    void setMediaBitrate(int bitrate) override;
    void avPlayEvent(double position, Labels& eventLabels) override;
    void avPauseEvent(double position, Labels& eventLabels) override;
    void avEndEvent(double position, Labels& eventLabels) override;
    void avRewindEvent(double position, int rate, Labels& eventLabels) override;
    void avFastForwardEvent(double position, int rate, Labels& eventLabels) override;
    void avSeekEvent(double position, Labels& eventLabels) override;
    void avUserActionEvent(const std::string& actionType, const std::string& actionName, double position,
                           Labels& eventLabels) override;

    /// Posts the event, unless the cache mode holds its kind back.
    void sendEvent(std::optional<viska::ViskaEvent> event);

private:
    /// For an event's data block.
    using Entries = std::map<std::string, OptionalText>;

    static Entries actionEntries(const std::string& actionType, const std::string& actionName);
    Entries avEntries(double position) const;
    /// None while nothing at all may be sent.
    std::optional<viska::ViskaEvent> createViskaEvent(ViskaEventType type, const Labels& labels);
    void send(ViskaEventType type, const Labels& labels, const Entries& entries);

    SessionTracker _st;
    std::string _appName;
    std::string _browserId;
    std::string _url;
    /// Since the last send that got through.
    int _failedEventMsgs = 0;
    Labels _userPersistentLabels;
    ViskaDataHelper _viskaData;
    /// Owns the callbacks of the requests under way.
    platform::Object _lifetime;
};

}  // namespace vorlax::kestrix
