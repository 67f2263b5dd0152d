/*
 * Turns views, user actions, errors and playback calls into events and posts them as JSON. The
 * setters send nothing: they store labels and media facts that later events repeat. The event
 * methods collect their own entries and pass them to send, which has createViskaEvent open the
 * event and sendEvent post it. The cache mode is consulted in both of these. The response comes
 * back later and updates the failure count that a following event reports.
 */
#include "kestrix/delegate/viska/ViskaDelegate.h"

#include <nlohmann/json.hpp>

#include "kestrix/Checks.h"
#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/KestrixLabelKeys.h"
#include "kestrix/Utils.h"
#include "platform/core/Numbers.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Runtime.h"

namespace vorlax::kestrix {
namespace {

using Keys = KestrixLabelKeys;
using ConfigKeys = KestrixConfigKeys;
using viska::ViskaEvent;

// Shared by the overrides that this delegate refuses by throwing: getAPIVersion, addLabel and
// removeLabel. Labels go in and out through the plural forms.
constexpr const char* kNotExpected = "KestrixClient not expected to call this method.";

}  // namespace

Config ViskaDelegate::getDefaultConfig() {
    return {{ConfigKeys::VISKA_ENABLED, "true"},
            {ConfigKeys::VISKA_URL, platform::deploymentSetting("VORLAX_INGEST_URL")}};
}

// The URL is tested first and a blank one ends the check, so with debug only the first bad setting
// is reported.
bool ViskaDelegate::validateConfig(const Config& config, bool debug) {
    const auto isGiven = [&](const std::string& key) {
        const OptionalText value = Utils::find(config, key);
        return Checks(debug).argument(!Utils::isBlank(value), "Invalid configuration for " + key + ":",
                                      value);
    };
    return isGiven(ConfigKeys::VISKA_URL) && isGiven(ConfigKeys::KESTRIX_DEVICE_ID);
}

// _st is declared before the other members and so is built first. A missing or empty device id
// therefore fails in the SessionTracker constructor, before the config is read with at.
ViskaDelegate::ViskaDelegate(std::string appName, const Context&, const Config& config)
    : _st(Utils::find(config, ConfigKeys::KESTRIX_DEVICE_ID)),
      _appName(std::move(appName)),
      _browserId(config.at(ConfigKeys::KESTRIX_DEVICE_ID)),
      _url(Utils::trim(config.at(ConfigKeys::VISKA_URL))) {
    // Trimming has already happened, so a question mark followed by spaces is found too. Only one
    // is removed.
    if (_url.ends_with('?')) _url.pop_back();
    _viskaData.trace = Utils::find(config, ConfigKeys::KESTRIX_TRACE);
}

std::string ViskaDelegate::getAPIVersion() const {
    throw IllegalOperationError(kNotExpected);
}

void ViskaDelegate::setCounterName(const std::string& counterName) {
    // This name travels as a user label. The one given to viewEvent is kept apart, in _viskaData.
    _userPersistentLabels[Keys::QEL_COUNTER_NAME] = counterName;
}

void ViskaDelegate::addLabels(const Labels& labels) {
    Utils::addDictionary(_userPersistentLabels, labels);
}

void ViskaDelegate::addLabel(const std::string&, const std::string&) {
    throw IllegalOperationError(kNotExpected);
}

void ViskaDelegate::removeLabels(const Labels& labels) {
    // Only the keys count: a label goes even if its value differs, and an unknown key is passed
    // over.
    for (const auto& [key, value] : labels) _userPersistentLabels.erase(key);
}

void ViskaDelegate::removeLabel(const std::string&) {
    throw IllegalOperationError(kNotExpected);
}

void ViskaDelegate::viewEvent(const std::string& counterName, Labels& eventLabels) {
    // Stored before sending because send reads it from here. Later events of other kinds repeat it
    // until the next view.
    _viskaData.counterName = counterName;
    send(ViskaEventType::VIEW, eventLabels, {});
}

void ViskaDelegate::userActionEvent(const std::string& actionType, const std::string& actionName,
                                    Labels& eventLabels) {
    send(ViskaEventType::USER_ACTION, eventLabels, actionEntries(actionType, actionName));
}

void ViskaDelegate::errorEvent(const std::exception& error, Labels& eventLabels) {
    send(ViskaEventType::ERROR, eventLabels, {{Keys::VISKA_ERROR_MSG, error.what()}});
}

void ViskaDelegate::setMedia(const Media& media) {
    _viskaData.mediaContentId = media.getContentId();
    _viskaData.mediaAVType = toString(media.getAvType());
    // The flag is the reverse of isLive, kept as text like the other media facts.
    _viskaData.mediaIsOnDemand = media.isLive() ? "false" : "true";
    _viskaData.mediaRetrievalType = toString(media.getRetrievalType());
    _viskaData.mediaCDN = media.getCDN();
    setMediaLength(media.getLength());
    // Cleared first, so that media with a bitrate of zero or less does not inherit the bitrate of
    // the item before it.
    _viskaData.mediaBitrate.reset();
    if (media.getBitrate() > 0) setMediaBitrate(media.getBitrate());
}

void ViskaDelegate::setMediaLength(double length) {
    _viskaData.mediaLength = platform::toString(length);
}

void ViskaDelegate::setMediaBitrate(int bitrate) {
    _viskaData.mediaBitrate = std::to_string(bitrate);
}

void ViskaDelegate::avPlayEvent(double position, Labels& eventLabels) {
    send(ViskaEventType::AV_PLAY, eventLabels, avEntries(position));
}

void ViskaDelegate::avPauseEvent(double position, Labels& eventLabels) {
    send(ViskaEventType::AV_PAUSE, eventLabels, avEntries(position));
}

void ViskaDelegate::avEndEvent(double position, Labels& eventLabels) {
    send(ViskaEventType::AV_END, eventLabels, avEntries(position));
}

void ViskaDelegate::avRewindEvent(double position, int, Labels& eventLabels) {
    send(ViskaEventType::AV_REWIND, eventLabels, avEntries(position));
}

void ViskaDelegate::avFastForwardEvent(double position, int, Labels& eventLabels) {
    send(ViskaEventType::AV_FAST_FORWARD, eventLabels, avEntries(position));
}

void ViskaDelegate::avSeekEvent(double position, Labels& eventLabels) {
    send(ViskaEventType::AV_SEEK, eventLabels, avEntries(position));
}

void ViskaDelegate::avUserActionEvent(const std::string& actionType, const std::string& actionName,
                                      double position, Labels& eventLabels) {
    Entries entries = avEntries(position);
    // merge moves over only keys not yet present, so a playback entry would win over an action
    // entry with the same key.
    entries.merge(actionEntries(actionType, actionName));
    send(ViskaEventType::AV_USER_ACTION, eventLabels, entries);
}

ViskaDelegate::Entries ViskaDelegate::actionEntries(const std::string& actionType,
                                                    const std::string& actionName) {
    return {{Keys::VISKA_USER_ACTION_TYPE, actionType}, {Keys::VISKA_USER_ACTION_NAME, actionName}};
}

// Repeats the stored media facts and adds the position of this one event. Before setMedia the
// facts it alone supplies, such as the content id, are empty optionals, though their keys are
// still in the map.
ViskaDelegate::Entries ViskaDelegate::avEntries(double position) const {
    return {{Keys::VISKA_MEDIA_CONTENT_ID, _viskaData.mediaContentId},
            {Keys::VISKA_MEDIA_TYPE, _viskaData.mediaAVType},
            {Keys::VISKA_MEDIA_ON_DEMAND, _viskaData.mediaIsOnDemand},
            {Keys::VISKA_MEDIA_RETRIEVAL_TYPE, _viskaData.mediaRetrievalType},
            {Keys::VISKA_MEDIA_LENGTH, _viskaData.mediaLength},
            {Keys::VISKA_MEDIA_BITRATE, _viskaData.mediaBitrate},
            {Keys::VISKA_MEDIA_CDN, _viskaData.mediaCDN},
            {Keys::VISKA_MEDIA_PLAYHEAD, platform::toString(position)}};
}

std::optional<ViskaEvent> ViskaDelegate::createViskaEvent(ViskaEventType type, const Labels& labels) {
    // Tested before the session tracker is touched, so an event held back here neither prolongs a
    // session nor starts one.
    if (getCacheMode() == KestrixCacheMode::ALL) return std::nullopt;
    const auto [sessionId, eventTs] = _st.sessionizeEvent();
    ViskaEvent event(eventTs, _appName, toString(type), _browserId, sessionId);
    // The persistent labels go in first, then those of this event.
    event.addUserLabels(_userPersistentLabels);
    event.addUserLabels(labels);
    // The count goes out only when there is something to report. After two failed posts in a row,
    // the next event made carries "2".
    if (_failedEventMsgs > 0)
        event.addViskaLabel(Keys::VISKA_DISCARDED_EVENT_COUNT, std::to_string(_failedEventMsgs));
    return event;
}

// Common path of the event methods. The counter name and trace go on every event that gets this
// far, followed by the entries of its kind.
void ViskaDelegate::send(ViskaEventType type, const Labels& labels, const Entries& entries) {
    std::optional<ViskaEvent> event = createViskaEvent(type, labels);
    if (!event) return;
    event->addViskaLabel(Keys::VISKA_COUNTER_NAME, _viskaData.counterName);
    event->addViskaLabel(Keys::KESTRIX_TRACE, _viskaData.trace);
    for (const auto& [key, value] : entries) event->addViskaLabel(key, value);
    sendEvent(std::move(event));
}

void ViskaDelegate::sendEvent(std::optional<ViskaEvent> event) {
    // The mode is tested again because this method is public and may be given an event that
    // createViskaEvent did not make, or none at all.
    if (!event || getCacheMode() == KestrixCacheMode::ALL) return;
    // Only ids beginning with "AV" pass in this mode. An event that came through send and is
    // dropped here has already been counted as activity by the session tracker.
    if (getCacheMode() == KestrixCacheMode::NON_AV && !event->eventId().starts_with("AV")) return;

    // The service is sent an array even though it holds a single event. The body must be complete
    // before dispose, as it is built from the event's contents.
    std::string body =
        Utils::dictionaryToJSON({{Keys::VISKA_EVENTS_ARRAY, nlohmann::json::array({event->toDictionary()})}});
    event->dispose();
    // The callback writes to this object after sendEvent has returned, so it is tied to _lifetime,
    // a member of the same object.
    platform::sendHttp({.url = _url,
                        .method = platform::HttpRequest::Method::Post,
                        .contentType = "application/json",
                        .body = std::move(body)},
                       &_lifetime, [this](const platform::HttpResponse& response) {
                           // Any good response resets the count: failure, failure, success gives
                           // 1, 2, 0.
                           _failedEventMsgs = response.ok() ? 0 : _failedEventMsgs + 1;
                       });
}

}  // namespace vorlax::kestrix
