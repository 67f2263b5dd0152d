/*
 * Gathers what is known about a player and its media, and hands it to the sensor when playback
 * begins. Calls must come in order: name and version, then media, then play, with a player
 * delegate set at some point before play. A held _stream means tracking is under way, and an end
 * or stop event clears it. Each step out of order is caught by _check, which gives false or, with
 * debug, throws.
 */
#include "kestrix/delegate/spring/SpringDelegate.h"

#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/delegate/spring/SpringPlayerDelegate.h"
#include "platform/core/Numbers.h"

namespace vorlax::kestrix {

Config SpringDelegate::getDefaultConfig() {
    return {{KestrixConfigKeys::SPRING_ENABLED, "false"}};
}

SpringDelegate::SpringDelegate(const std::string&, const Context&, const Config&, bool debug)
    : _check(debug) {}

void SpringDelegate::setPlayerName(const std::string& name) {
    // An empty name is refused and leaves an earlier one standing.
    if (_check.state(!name.empty(), "null player name is not valid")) _playerName = name;
}

void SpringDelegate::setPlayerVersion(const std::string& version) {
    if (_check.state(!version.empty(), "null player version is not valid")) _playerVersion = version;
}

void SpringDelegate::setMedia(const Media& media) {
    if (!_check.state(_playerName.has_value(), "player name must be set first")) return;
    if (!_check.state(_playerVersion.has_value(), "player version must be set first")) return;
    const std::string contentId = media.getContentId().value_or("");
    // The whole map is replaced, so nothing of the previous media lingers. A live item with
    // content id "abc" gets the stream value "live/abc", one on demand just "od".
    _mediaAttributes =
        Labels{{StreamKey, media.isLive() ? StreamIsLiveValuePrefix + contentId : StreamIsOnDemandValue},
               {SiteNameKey, SiteNameDefaultValue},
               {ContentIdKey, contentId}};
    // Must follow the assignment above, as setMediaLength refuses to work without attributes.
    setMediaLength(media.getLength());
}

void SpringDelegate::setMediaLength(double length) {
    if (_check.state(_mediaAttributes.has_value(), "You must set media before you can change its length!"))
        (*_mediaAttributes)[MediaLengthKey] = platform::toString(length);
}

void SpringDelegate::avPlayEvent(double, Labels&) {
    if (!_check.state(_playerDelegate != nullptr, "player delegate has not been set!")) return;
    if (!_check.state(_mediaAttributes.has_value(), "media has not been set!")) return;
    // A second play event, as after a pause, keeps the stream already being tracked.
    if (!_stream) _stream = _sensor.track(_playerDelegate, *_mediaAttributes);
}

void SpringDelegate::avEndEvent(double, Labels&) {
    stopTracking("asked to end a spring stream object that doesn't exist");
}

void SpringDelegate::setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream> stream) {
    _playerDelegate = platform::measurement::adaptStream(std::move(stream));
}

void SpringDelegate::setPlayerDelegate(std::shared_ptr<const PlayerDelegate> playerDelegate) {
    // Null clears the adapter, and avPlayEvent then refuses to start.
    _playerDelegate = playerDelegate ? std::make_shared<SpringPlayerDelegate>(playerDelegate) : nullptr;
}

void SpringDelegate::avStopEvent(double, Labels&) {
    stopTracking("asked to stop a spring stream object that doesn't exist");
}

void SpringDelegate::stopTracking(std::string_view messageIfIdle) {
    // The member is emptied before stop runs, so the next play event starts a new stream.
    if (_check.state(static_cast<bool>(_stream), messageIfIdle)) std::exchange(_stream, nullptr)->stop();
}

}  // namespace vorlax::kestrix
