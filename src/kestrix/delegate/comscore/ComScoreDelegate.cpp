/*
 * Translates client calls into labels and events for two tags. The shared application tag gets
 * application labels, views and user actions; the streaming tag owned here gets player, playlist
 * and clip labels and the playback events. The constructor expects a config that `validateConfig`
 * accepts, fills the application tag and then checks both tag versions. Pausing, buffering,
 * seeking and ending all pass through `interrupt`, while play and custom events notify the
 * streaming tag directly. The cache mode decides what the application tag may transmit; in
 * `NON_AV` a play event opens transmission and an end event closes it.
 */
#include "kestrix/delegate/comscore/ComScoreDelegate.h"

#include "kestrix/Checks.h"
#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/KestrixLabelKeys.h"
#include "kestrix/Utils.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/DisplayObject.h"

namespace vorlax::kestrix {
namespace {

using Keys = KestrixLabelKeys;
using ConfigKeys = KestrixConfigKeys;

// The 64-bit type widens the product with an `int` bitrate: 2500000 * 1000 would overflow 32 bits.
constexpr std::int64_t kBitsPerKilobit = 1000;

/// The broadcaster's own host knows the site and the customer without being told.
bool isOnOwnHost(const std::string& url) {
    const std::string host = platform::deploymentSetting("VORLAX_STATS_HOST");
    // Searching for an empty text succeeds at position 0, so without the first test an empty
    // setting would make every URL count as the own host.
    return !host.empty() && url.find(host) != url.npos;
}

void addAction(Labels& labels, const std::string& actionType, const std::string& actionName) {
    labels[Keys::USER_ACTION_TYPE] = actionType;
    labels[Keys::USER_ACTION_NAME] = actionName;
}

// Live wins over the audio or video kind, and a kind that is not set counts as video.
const char* streamType(const Media& media) {
    if (media.isLive()) return "live";
    return media.getAvType() == MediaAvType::AUDIO ? "aod" : "vod";
}

/// All but the length and the bitrate, which may change later.
Labels clipLabels(const Media& media) {
    Labels clip = {
        {Keys::MEDIA_CLIP_NUMBER, "1"}, {Keys::MEDIA_PART_NUMBER, "1"}, {Keys::MEDIA_TOTAL_PARTS, "1"}};
    // Leaves a label out altogether when its value is unset, rather than writing an empty one.
    const auto put = [&clip](const char* key, const OptionalText& value) {
        if (value) clip[key] = *value;
    };
    const bool isClip = media.getKarvsType() == KarvsType::CLIP;
    put(Keys::MEDIA_PID, media.getContentId());
    // The content ID is written a second time, under a key that tells clips from everything else,
    // which counts as an episode.
    put(isClip ? Keys::MEDIA_CLIP_ID : Keys::MEDIA_EPISODE_ID, media.getContentId());
    put(Keys::MEDIA_VERSION_ID, media.getVersionId());
    put(Keys::MEDIA_STREAM_TYPE, streamType(media));
    put(Keys::MEDIA_MEDIUM, toString(media.getAvType()));
    put(Keys::MEDIA_LIVE_OR_ONDEMAND, toString(media.getConsumptionMode()));
    put(Keys::MEDIA_FORM, toString(media.getForm()));
    put(Keys::MEDIA_RETRIEVAL_TYPE, toString(media.getRetrievalType()));
    put(Keys::MEDIA_SCHEDULE_INDICATOR, toString(media.getScheduleMode()));
    put(Keys::MEDIA_CODEC, media.getCodec());
    put(Keys::MEDIA_CDN, media.getCDN());
    if (media.isLive()) {
        put(Keys::MEDIA_IS_LIVE, "1");
        put(Keys::MEDIA_SERVICE_ID, media.getServiceId());
    }
    return clip;
}

}  // namespace

std::string ComScoreDelegate::CS_PUBLISHER_SECRET() {
    return platform::deploymentSetting("VORLAX_PUBLISHER_SECRET");
}

std::string ComScoreDelegate::CS_CLIENT_ID() {
    return platform::deploymentSetting("VORLAX_CUSTOMER_ID");
}

Config ComScoreDelegate::getDefaultConfig() {
    return {{ConfigKeys::CS_ENABLED, "true"},
            {ConfigKeys::CS_URL, platform::deploymentSetting("VORLAX_BEACON_URL")},
            {ConfigKeys::CS_SITE, "qel"}};
}

bool ComScoreDelegate::validateConfig(const Config& config, bool debug) {
    const Checks check(debug);
    const OptionalText url = Utils::find(config, ConfigKeys::CS_URL);
    const OptionalText site = Utils::find(config, ConfigKeys::CS_SITE);
    // `url` may be dereferenced in the second check only because the first one has ruled out an
    // unset value. The site is required only when the URL is not on the own host.
    return check.argument(!Utils::isBlank(url), "Invalid configuration for KestrixConfigKeys.CS_URL:", url) &&
           check.argument(isOnOwnHost(*url) || !Utils::isBlank(site),
                          "Invalid configuration for KestrixConfigKeys.CS_SITE:", site);
}

// `config` must contain the URL key, since `at` throws `std::out_of_range` otherwise, and
// `streamingTag` must not be null, since the version check reads it.
ComScoreDelegate::ComScoreDelegate(const std::string& appName, ApplicationType appType,
                                   const std::string& startCounterName, Context& context,
                                   std::unique_ptr<StreamingTag> streamingTag, CSAppTag appTag,
                                   const Config& config)
    : _streamingTag(std::move(streamingTag)), _appTag(appTag) {
    const std::string url = Utils::trim(config.at(ConfigKeys::CS_URL));
    _appTag.setAppContext(context);
    // Mirrors the condition in `validateConfig`: where a site is demanded there, it is used here.
    if (!isOnOwnHost(url)) {
        _appTag.setLabel(Keys::MEASUREMENT_DOMAIN_SITE,
                         Utils::trim(Utils::find(config, ConfigKeys::CS_SITE)));
        _appTag.setCustomerC2(CS_CLIENT_ID());
    }
    _appTag.setAppName(appName);
    _appTag.setLabel(Keys::QEL_APPLICATION_NAME, appName);
    _appTag.setLabel(Keys::QEL_APPLICATION_TYPE, toString(appType));
    _appTag.setPixelURL(url);
    _appTag.setPublisherSecret(CS_PUBLISHER_SECRET());
    _appTag.setKeepAliveEnabled(CS_KEEP_ALIVE);
    // Stands until the first `viewEvent` or `setCounterName` replaces it.
    _appTag.setLabel(Keys::QEL_COUNTER_NAME, startCounterName);
    // A missing device ID removes the label from the shared tag, so a value set there earlier does
    // not linger.
    _appTag.setLabel(Keys::QEL_VISITOR_ID, Utils::find(config, ConfigKeys::KESTRIX_DEVICE_ID));
    // The label key doubles as the key looked up in the config, so each entry keeps its name, and
    // a missing one clears the label.
    for (const char* key : {Keys::MEASUREMENT_LIB_NAME, Keys::MEASUREMENT_LIB_VERSION, Keys::KESTRIX_TRACE})
        _appTag.setLabel(key, Utils::find(config, key));
    checkVersions();
}

// Both versions must match exactly. It runs in the constructor, so a mismatch throws and no
// delegate comes into being.
void ComScoreDelegate::checkVersions() const {
    using platform::concat;
    if (_appTag.getVersion() != CS_APP_TAG_VERSION)
        throw UnsupportedComscoreVersion(
            concat("Unsupported application tag version ", _appTag.getVersion()));
    if (_streamingTag->version() != CS_STREAMING_TAG_VERSION) {
        throw UnsupportedComscoreVersion(concat("Unsupported streaming tag version ",
                                                _streamingTag->version(), ", expected ",
                                                CS_STREAMING_TAG_VERSION));
    }
}

void ComScoreDelegate::setContentLanguage(const std::string& language) {
    _appTag.setLabel(Keys::LANGUAGE, language);
}

void ComScoreDelegate::setCacheMode(KestrixCacheMode mode) {
    // The mode is unset at first, so the first call always gets through. Later, repeating `NON_AV`
    // during playback returns here and leaves transmission open.
    if (getCacheMode() == mode) return;
    // `OFFLINE` is the only mode that transmits from the start. `NON_AV` begins closed and waits
    // for `avPlayEvent`.
    setTransmission(mode == KestrixCacheMode::OFFLINE ? TransmissionMode::Default : TransmissionMode::Never);
    // The play and end events compare against the mode stored here.
    BaseDelegate::setCacheMode(mode);
}

void ComScoreDelegate::flushCache() {
    _appTag.flushCache();
}

void ComScoreDelegate::setCounterName(const std::string& counterName) {
    _appTag.setLabel(Keys::QEL_COUNTER_NAME, counterName);
}

void ComScoreDelegate::addLabels(const Labels& labels) {
    _appTag.setLabels(labels);
}

void ComScoreDelegate::addLabel(const std::string& key, const std::string& value) {
    _appTag.setLabel(key, value);
}

void ComScoreDelegate::removeLabels(const Labels& labels) {
    // Only the keys count; a label goes even when its current value differs from the one given.
    for (const auto& [key, value] : labels) removeLabel(key);
}

void ComScoreDelegate::removeLabel(const std::string& key) {
    _appTag.setLabel(key, std::nullopt);
}

void ComScoreDelegate::appForegrounded() {
    _appTag.onEnterForeground();
}

void ComScoreDelegate::appBackgrounded() {
    _appTag.onExitForeground();
}

void ComScoreDelegate::viewEvent(const std::string& counterName, Labels& eventLabels) {
    // Replaces any counter name the caller put into the labels, and the caller's map keeps the
    // change.
    eventLabels[Keys::QEL_COUNTER_NAME] = counterName;
    _appTag.view(eventLabels);
    // Makes the name a lasting label, so that events after this view carry it too.
    addLabels({{Keys::QEL_COUNTER_NAME, counterName}});
}

void ComScoreDelegate::userActionEvent(const std::string& actionType, const std::string& actionName,
                                       Labels& eventLabels) {
    addAction(eventLabels, actionType, actionName);
    _appTag.hidden(eventLabels);
}

void ComScoreDelegate::setPlayerName(const std::string& name) {
    // Player labels live in `labels`, apart from `playlist` and `clip`, so they survive the
    // replacement of those two in `setMedia`.
    _streamingTag->labels[Keys::PLAYER_NAME] = name;
}

void ComScoreDelegate::setPlayerVersion(const std::string& version) {
    _streamingTag->labels[Keys::PLAYER_VERSION] = version;
}

void ComScoreDelegate::setPlayerIsPopped(bool isPopped) {
    _streamingTag->labels[Keys::PLAYER_POPPED] = isPopped ? "1" : "0";
}

void ComScoreDelegate::setPlayerWindowState(std::optional<WindowState> windowState) {
    // An unset state makes `value()` throw `std::bad_optional_access`; callers must pass one.
    _streamingTag->labels[Keys::PLAYER_WINDOW_STATE] = getCSString(windowState.value());
}

void ComScoreDelegate::setPlayerVolume(int volume) {
    _streamingTag->labels[Keys::PLAYER_VOLUME] = std::to_string(volume);
}

void ComScoreDelegate::setPlayerIsSubtitled(bool isSubtitled) {
    _streamingTag->labels[Keys::PLAYER_SUBTITLED] = isSubtitled ? "1" : "0";
}

void ComScoreDelegate::setMedia(const Media& media) {
    // Assigning whole maps drops every label of the previous item. A missing content ID becomes an
    // empty playlist name.
    _streamingTag->playlist = {{Keys::PLAYLIST_NAME, media.getContentId().value_or("")},
                               {Keys::PLAYLIST_CLIP_COUNT, "1"}};
    _streamingTag->clip = clipLabels(media);
    // Has to follow the two assignments above, which would otherwise wipe the length and the
    // bitrate.
    setMediaLength(media.getLength());
    if (media.getBitrate() > 0) setMediaBitrate(media.getBitrate());
}

void ComScoreDelegate::setMediaLength(double length) {
    // Playlist and clip get the same length because the playlist holds just this clip.
    _streamingTag->playlist[Keys::PLAYLIST_LENGTH] = platform::toString(length);
    _streamingTag->clip[Keys::MEDIA_LENGTH] = platform::toString(length);
}

void ComScoreDelegate::setMediaBitrate(int bitrate) {
    _streamingTag->clip[Keys::MEDIA_BITRATE] = std::to_string(bitrate * kBitsPerKilobit);
}

void ComScoreDelegate::avPlayEvent(double position, Labels& eventLabels) {
    // Opened before the notification, so the play event itself already falls under the new
    // transmission mode.
    if (getCacheMode() == KestrixCacheMode::NON_AV) setTransmission(TransmissionMode::Default);
    _streamingTag->notify(PlayerEvent::Play, position, eventLabels);
    _appTag.onUxActive();
}

void ComScoreDelegate::avPauseEvent(double position, Labels& eventLabels) {
    interrupt(PlayerEvent::Pause, position, eventLabels);
}

// The caller's labels are ignored: a buffer event goes out with none of its own.
void ComScoreDelegate::avBufferEvent(double position, Labels&) {
    interrupt(PlayerEvent::Buffer, position, {});
}

void ComScoreDelegate::avEndEvent(double position, Labels& eventLabels) {
    eventLabels[Keys::PLAYLIST_END] = "1";
    interrupt(PlayerEvent::End, position, eventLabels);
    // Closed only after the end event has been notified. A pause or a buffer event does not close
    // transmission.
    if (getCacheMode() == KestrixCacheMode::NON_AV) setTransmission(TransmissionMode::Never);
}

void ComScoreDelegate::avRewindEvent(double position, int rate, Labels& eventLabels) {
    eventLabels[Keys::REWIND_FF_RATE] = std::to_string(rate);
    // Rewinding is reported as a pause that carries the control and the rate: a rate of -4 gives
    // `ffrw_rate` "-4" and `ns_st_ui` "rewind".
    pauseFor("rewind", position, eventLabels);
}

void ComScoreDelegate::avFastForwardEvent(double position, int rate, Labels& eventLabels) {
    eventLabels[Keys::REWIND_FF_RATE] = std::to_string(rate);
    pauseFor("fastforward", position, eventLabels);
}

void ComScoreDelegate::avSeekEvent(double position, Labels& eventLabels) {
    pauseFor("seek", position, eventLabels);
}

void ComScoreDelegate::avUserActionEvent(const std::string& actionType, const std::string& actionName,
                                         double position, Labels& eventLabels) {
    eventLabels[Keys::STREAMING_CUSTOM_EVENT_TYPE] = actionType;
    addAction(eventLabels, actionType, actionName);
    // Notifies directly instead of using `interrupt`, because a user action does not stop playback
    // and must leave the active state as it is.
    _streamingTag->notify(PlayerEvent::Custom, position, eventLabels);
}

// Sets both ways together, so that the tag is never left open for one and closed for the other.
void ComScoreDelegate::setTransmission(TransmissionMode mode) {
    _appTag.allowLiveTransmission(mode);
    _appTag.allowOfflineTransmission(mode);
}

// The active state is switched off on the application tag even though the event goes to the
// streaming tag; `avPlayEvent` switches it on again.
void ComScoreDelegate::interrupt(PlayerEvent event, double position, const Labels& labels) {
    _streamingTag->notify(event, position, labels);
    _appTag.onUxInactive();
}

void ComScoreDelegate::pauseFor(const std::string& control, double position, Labels& labels) {
    // Overwrites any value the caller gave for this label, and the change stays in the caller's
    // map.
    labels[Keys::EVENT_TRIGGERED_BY_USER] = control;
    interrupt(PlayerEvent::Pause, position, labels);
}

}  // namespace vorlax::kestrix
