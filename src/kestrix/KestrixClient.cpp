/*
 * Passes analytics calls on to a set of delegates, after checking the client's state and cleaning
 * names and labels. The constructor merges and validates the configuration and fills the delegate
 * set; if that fails the set stays empty and later calls reach nobody. Calls build on each other:
 * a view or counter name has to come before media, and media before the playback events. A
 * delivered play event locks the cache mode and flushing until an end event is delivered. Work
 * runs inside one guard, which decides whether an exception leaves the client.
 */
#include "kestrix/KestrixClient.h"

#include <algorithm>
#include <functional>

#include "kestrix/KestrixConfigKeys.h"
#include "kestrix/KestrixLabelKeys.h"
#include "kestrix/Utils.h"
#include "kestrix/delegate/comscore/ComScoreDelegate.h"
#include "kestrix/delegate/spring/SpringDelegate.h"
#include "kestrix/delegate/viska/ViskaDelegate.h"
#include "kestrix/device/DefaultDeviceDataProvider.h"
#include "kestrix/factory/DefaultDelegateFactory.h"
#include "platform/core/Log.h"

namespace vorlax::kestrix {
namespace {

using Keys = KestrixLabelKeys;
using ConfigKeys = KestrixConfigKeys;

constexpr int kMaxVolume = 100;

// Reads the configuration as the caller passed it, because the Cleaner base needs the answer
// before the defaults are merged. A delegate's default therefore cannot switch this client to
// debug mode.
bool asksForDebug(const Config& config) {
    return Utils::startsWithPositiveInteger(Utils::find(config, ConfigKeys::KESTRIX_DEBUG).value_or(""));
}

// Turns the parser's exception into a plain answer, so that validation can report the bad text
// with its own message. Exceptions of other types pass through.
bool isCacheMode(const OptionalText& text) {
    try {
        fromString(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

// Steps that ran before an exception are not undone, so the order of flag changes and delegate
// calls inside `work` decides what state is left behind.
template <class Work>
void KestrixClient::guarded(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        // The bare throw keeps the exception's own type, so a caller can still catch an
        // IllegalOperationError as such.
        if (_check.isDebug()) throw;
        platform::trace("[ KestrixClient ] ", error.what());
    }
}

// A delegate that throws ends the loop, and those after it miss the call.
template <class Operation, class... Arguments>
void KestrixClient::fanOut(Operation operation, const Arguments&... arguments) {
    for (const auto& consumer : _consumers) {
        // Taking the copies by value gives each delegate fresh, changeable labels. Changes that
        // one makes to them do not show up in the next.
        [&](Arguments... copies) { std::invoke(operation, consumer.second, copies...); }(arguments...);
    }
}

// Shared by the playback events whose arguments are position, an optional rate and labels. `rate`
// is either empty or one number, and goes between the other two.
template <class Operation, class... Rate>
bool KestrixClient::avEvent(Operation operation, const std::string& eventName, double position,
                            Labels& labels, Rate... rate) {
    bool isDelivered = false;
    guarded([&] {
        if (!hasMedia()) return;
        // The playhead reads the media, so this has to stay behind the media check. For live media
        // a position of 95 goes out as 0.
        fanOut(operation, playhead(position), rate..., setStandardEventLabels(eventName, labels));
        // Reached only when no delegate threw. With an empty delegate set the event counts as
        // delivered too.
        isDelivered = true;
    });
    return isDelivered;
}

Config KestrixClient::getDefaultConfig() {
    return {{ConfigKeys::KESTRIX_ENABLED, "true"},
            {ConfigKeys::KESTRIX_DEBUG, "0"},
            {ConfigKeys::KESTRIX_CACHE_MODE, toString(KestrixCacheMode::OFFLINE)}};
}

KestrixClient::KestrixClient(const std::string& appName, std::optional<ApplicationType> appType,
                             const std::string& startCounterName, Context* context, const Config& config,
                             std::unique_ptr<KestrixDelegateFactory> delegateFactory,
                             std::unique_ptr<KestrixDeviceDataProvider> deviceDataProvider)
    : Cleaner(asksForDebug(config)), _context(context), _deviceDataProvider(std::move(deviceDataProvider)) {
    if (!delegateFactory) delegateFactory = std::make_unique<DefaultDelegateFactory>();
    if (!_deviceDataProvider) _deviceDataProvider = std::make_unique<DefaultDeviceDataProvider>();
    guarded([&] {
        // The device id is stored before validation, so it can be read even when the configuration
        // turns out not to be valid.
        const Config collated = collate(config);
        _deviceId = Utils::find(collated, ConfigKeys::KESTRIX_DEVICE_ID);
        const std::string name = cleanAppName(appName);
        const std::string counterName = validateAndCleanCounterName(startCounterName, true);
        if (!validate(name, appType, collated)) return;
        // Both dereferences rely on validate having refused a missing type and a null context.
        _consumers = delegateFactory->getDelegates(name, *appType, counterName, *context, collated);
        setCacheMode(fromString(collated.at(ConfigKeys::KESTRIX_CACHE_MODE)));
    });
}

Config KestrixClient::collate(const Config& callersConfig) const {
    Config config;
    // Layers go from general to specific, the caller's last, so that its entry for a key overlays
    // the default.
    for (const Config& layer :
         {getDefaultConfig(), ComScoreDelegate::getDefaultConfig(), ViskaDelegate::getDefaultConfig(),
          SpringDelegate::getDefaultConfig(), callersConfig}) {
        Utils::addDictionary(config, layer);
    }
    // The provider is asked only when no layer names a device. If it has no id either, the key
    // stays absent.
    if (!config.contains(ConfigKeys::KESTRIX_DEVICE_ID)) {
        if (const OptionalText id = _deviceDataProvider->getDeviceId(_context))
            config[ConfigKeys::KESTRIX_DEVICE_ID] = *id;
    }
    // Written after the layers, so a configuration cannot replace the library's own name and
    // version.
    config[Keys::MEASUREMENT_LIB_NAME] = KESTRIX_LIB_NAME;
    config[Keys::MEASUREMENT_LIB_VERSION] = BUILD_VERSION;
    return config;
}

bool KestrixClient::validate(const std::string& appName, std::optional<ApplicationType> appType,
                             const Config& config) const {
    // Both keys come from the client's defaults, so at() finds them even when the caller gives
    // neither.
    const std::string& enabled = config.at(ConfigKeys::KESTRIX_ENABLED);
    const std::string& cacheMode = config.at(ConfigKeys::KESTRIX_CACHE_MODE);
    // The chain stops at the first failure, which throws in debug mode and otherwise leaves the
    // client without delegates. Only the exact texts "true" and "false" pass; "TRUE" does not, and
    // "false" is as valid as "true" here.
    return _check.argument(enabled == "true" || enabled == "false",
                           "Kestrix enabled flag must be 'true' or 'false'. Not valid:", enabled) &&
           _check.argument(!Utils::isBlank(appName),
                           "Application name cannot be null or empty. Not valid:", appName) &&
           _check.argument(appType.has_value(), "Application type cannot be null:", std::nullopt) &&
           _check.argument(_context != nullptr, "Application context cannot be null", std::nullopt) &&
           _check.argument(isCacheMode(cacheMode),
                           "Invalid configuration for KestrixConfigKeys.KESTRIX_CACHE_MODE:", cacheMode) &&
           ComScoreDelegate::validateConfig(config, _check.isDebug()) &&
           ViskaDelegate::validateConfig(config, _check.isDebug());
}

Labels KestrixClient::setStandardEventLabels(const std::string& eventName, Labels& labels) const {
    // These three entries replace any that the caller put under the same keys, and they remain in
    // the caller's set after the call.
    labels[Keys::KESTRIX_EVENT_NAME] = eventName;
    labels[Keys::QEL_UI_ORIENTATION] = _deviceDataProvider->getOrientationString(_context);
    labels[Keys::QEL_SCREENREADER_ENABLED] = _deviceDataProvider->getScreenReaderEnabled(_context);
    return sanitizeLabels(labels);
}

bool KestrixClient::takeCounterNameFrom(Labels& labels) const {
    const OptionalText name = Utils::find(labels, Keys::QEL_COUNTER_NAME);
    // The cleaned name is written back, so "Home" is sent as "home.page". The client does not
    // remember it: the next action needs a name too, until a view or setCounterName supplies one.
    if (name) labels[Keys::QEL_COUNTER_NAME] = validateAndCleanCounterName(*name, false);
    return _check.state(name.has_value(),
                        "userActionEvent not avalable before a call to viewEvent (to set counter name).");
}

bool KestrixClient::hasMedia() const {
    return _check.state(_media.has_value(), "setMedia() must be called prior to this method");
}

bool KestrixClient::acceptsLength(double length) const {
    // This check has to come first, since the later ones read the media. The length test is
    // written as "greater than zero", which also refuses a NaN.
    return _check.state(_media.has_value(), "setMedia must be called prior to this method") &&
           _check.state(
               !_media->isLive(),
               "Length should be set to zero prior to passing the media object to Kestrix for live media") &&
           _check.state(!_media->isLengthSet(), "Length can only be set once for a single piece of media") &&
           _check.argument(length > 0, "Length must be gretaer than zero for on-demand media. Not valid:",
                           platform::toString(length));
}

void KestrixClient::setContentLanguage(const std::string& language) {
    guarded([&] { fanOut(&Kestrix::setContentLanguage, language); });
}

void KestrixClient::setCacheMode(KestrixCacheMode mode) {
    // During playback the call is ignored without an error, in debug mode as well.
    if (_isMediaActive) return;
    guarded([&] {
        fanOut(&Kestrix::setCacheMode, mode);
        // Remembered only after the delegates took the mode. Until a first success, getCacheMode
        // gives no value.
        _cacheMode = mode;
    });
}

void KestrixClient::flushCache() {
    if (!_isMediaActive) guarded([&] { fanOut(&Kestrix::flushCache); });
}

void KestrixClient::setCounterName(const std::string& counterName) {
    guarded([&] {
        fanOut(&Kestrix::setCounterName, validateAndCleanCounterName(counterName, false));
        // From here on media and user actions are accepted, just as after a view.
        _counterNameSet = true;
    });
}

void KestrixClient::addLabels(const Labels& labels) {
    guarded([&] {
        // When cleaning leaves no entry, the delegates are not called at all.
        if (const Labels clean = sanitizeLabels(labels); !Utils::isDictionaryEmpty(clean))
            fanOut(&Kestrix::addLabels, clean);
    });
}

void KestrixClient::addLabel(const std::string& key, const std::string& value) {
    addLabels({{key, value}});
}

void KestrixClient::removeLabels(const Labels& labels) {
    guarded([&] {
        // Keys get the same cleaning as in addLabels, so a label added as "Page Title" outside
        // debug mode is also removed under "page_title".
        if (const Labels clean = sanitizeLabels(labels); !Utils::isDictionaryEmpty(clean))
            fanOut(&Kestrix::removeLabels, clean);
    });
}

void KestrixClient::removeLabel(const std::string& key) {
    // Any value will do that cleaning does not drop.
    removeLabels({{key, "true"}});
}

void KestrixClient::appForegrounded() {
    guarded([&] {
        // In debug mode a repeated call throws before the flag changes. Otherwise it still goes on
        // to the delegates, so callers should alternate this with appBackgrounded. The flag starts
        // as false, which makes this the first of the two to call.
        _check.state(!_appInForeground, "Application has already been foregrounded.");
        _appInForeground = true;
        fanOut(&Kestrix::appForegrounded);
    });
}

void KestrixClient::appBackgrounded() {
    guarded([&] {
        _check.state(_appInForeground, "Application has already been backgrounded.");
        _appInForeground = false;
        fanOut(&Kestrix::appBackgrounded);
    });
}

void KestrixClient::viewEvent(const std::string& counterName, Labels& eventLabels) {
    guarded([&] {
        // Name and labels are prepared before the flag is set, so a view refused in debug mode
        // does not open the way for media. Outside debug mode a blank name is sent as
        // "no.name.page".
        const std::string name = validateAndCleanCounterName(counterName, false);
        const Labels clean = setStandardEventLabels("view", eventLabels);
        _counterNameSet = true;
        fanOut(&Kestrix::viewEvent, name, clean);
    });
}

void KestrixClient::userActionEvent(const std::string& actionType, const std::string& actionName,
                                    Labels& eventLabels) {
    guarded([&] {
        // Once a counter name is set, the labels are no longer searched for one.
        if (!_counterNameSet && !takeCounterNameFrom(eventLabels)) return;
        fanOut(&Kestrix::userActionEvent, actionType, actionName,
               setStandardEventLabels("userAct", eventLabels));
    });
}

void KestrixClient::errorEvent(const std::exception& error, Labels& eventLabels) {
    guarded([&] {
        const Labels clean = setStandardEventLabels("error", eventLabels);
        // The reference wrapper is what gets copied for each delegate. Copying the std::exception
        // itself would slice off the derived type and its message.
        fanOut(&Kestrix::errorEvent, std::cref(error), clean);
    });
}

void KestrixClient::setPlayerName(const std::string& name) {
    guarded([&] {
        if (_check.argument(!Utils::isBlank(name), "Player name cannot be null / empty:", name))
            fanOut(&Kestrix::setPlayerName, name);
    });
}

void KestrixClient::setPlayerVersion(const std::string& version) {
    guarded([&] {
        if (_check.argument(!Utils::isBlank(version), "Player version cannot be null / empty:", version))
            fanOut(&Kestrix::setPlayerVersion, version);
    });
}

void KestrixClient::setPlayerIsPopped(bool isPopped) {
    guarded([&] { fanOut(&Kestrix::setPlayerIsPopped, isPopped); });
}

void KestrixClient::setPlayerWindowState(std::optional<WindowState> windowState) {
    guarded([&] {
        if (_check.argument(windowState.has_value(), "Player window state cannot be null:", std::nullopt))
            fanOut(&Kestrix::setPlayerWindowState, windowState);
    });
}

void KestrixClient::setPlayerVolume(int volume) {
    guarded([&] {
        const int clamped = std::clamp(volume, 0, kMaxVolume);
        // The result is not needed, as the clamped value is usable either way: outside debug mode
        // 120 is sent as 100 and -5 as 0.
        _check.argument(clamped == volume,
                        "Player volume must be between 0 and 100. Not valid:", std::to_string(volume));
        fanOut(&Kestrix::setPlayerVolume, clamped);
    });
}

void KestrixClient::setPlayerIsSubtitled(bool isSubtitled) {
    guarded([&] { fanOut(&Kestrix::setPlayerIsSubtitled, isSubtitled); });
}

void KestrixClient::setMedia(const Media& media) {
    guarded([&] {
        // Drops the former media before the checks below can throw or return, so that later
        // playback events are not credited to it when the new media is refused. The quiet form of
        // isValid is used to get that far in debug mode.
        if (!_counterNameSet || !media.isValid(false)) _media.reset();
        if (!_check.state(_counterNameSet, "ViewEvent() must be called before setting Media.")) return;
        if (!media.isValid(_check.isDebug())) return;
        fanOut(&Kestrix::setMedia, media);
        // Keeps a clone, so setMediaLength changes the client's media and not the caller's object.
        _media = media.getClone();
    });
}

void KestrixClient::setMediaLength(double length) {
    guarded([&] {
        // Passing this also guarantees that there is media to store the length in.
        if (!acceptsLength(length)) return;
        fanOut(&Kestrix::setMediaLength, length);
        _media->setLength(length);
    });
}

void KestrixClient::setMediaBitrate(int bitrate) {
    guarded([&] {
        if (_check.argument(bitrate > 0,
                            "Bitrate value must be greater than zero. Not valid:", std::to_string(bitrate)))
            fanOut(&Kestrix::setMediaBitrate, bitrate);
    });
}

void KestrixClient::avPlayEvent(double position, Labels& eventLabels) {
    // The lock is set only by a delivered event. A pause does not lift it.
    if (avEvent(&Kestrix::avPlayEvent, "avPlay", position, eventLabels)) _isMediaActive = true;
}

void KestrixClient::avPauseEvent(double position, Labels& eventLabels) {
    avEvent(&Kestrix::avPauseEvent, "avPause", position, eventLabels);
}

void KestrixClient::avBufferEvent(double position, Labels& eventLabels) {
    avEvent(&Kestrix::avBufferEvent, "avBuffer", position, eventLabels);
}

void KestrixClient::avEndEvent(double position, Labels& eventLabels) {
    // An end event that fails to arrive leaves the media active, and with it the lock on the
    // cache.
    if (avEvent(&Kestrix::avEndEvent, "avEnd", position, eventLabels)) _isMediaActive = false;
}

void KestrixClient::avRewindEvent(double position, int rate, Labels& eventLabels) {
    avEvent(&Kestrix::avRewindEvent, "avRW", position, eventLabels, rate);
}

void KestrixClient::avFastForwardEvent(double position, int rate, Labels& eventLabels) {
    avEvent(&Kestrix::avFastForwardEvent, "avFF", position, eventLabels, rate);
}

void KestrixClient::avSeekEvent(double position, Labels& eventLabels) {
    avEvent(&Kestrix::avSeekEvent, "avSeek", position, eventLabels);
}

void KestrixClient::avUserActionEvent(const std::string& actionType, const std::string& actionName,
                                      double position, Labels& eventLabels) {
    // Does its own media check instead of using avEvent, because the action's type and name come
    // before the position in this call.
    guarded([&] {
        if (!hasMedia()) return;
        fanOut(&Kestrix::avUserActionEvent, actionType, actionName, playhead(position),
               setStandardEventLabels("avUserAct", eventLabels));
    });
}

void KestrixClient::setPlayerDelegateFromStream(std::shared_ptr<const NetworkStream> stream) {
    guarded([&] {
        // The copies made for the delegates are shared pointers, so they all refer to the same
        // stream and share its ownership.
        if (hasMedia()) fanOut(&Kestrix::setPlayerDelegateFromStream, stream);
    });
}

void KestrixClient::setPlayerDelegate(std::shared_ptr<const PlayerDelegate> playerDelegate) {
    guarded([&] {
        if (hasMedia()) fanOut(&Kestrix::setPlayerDelegate, playerDelegate);
    });
}

}  // namespace vorlax::kestrix
