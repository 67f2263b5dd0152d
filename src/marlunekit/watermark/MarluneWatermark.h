#pragma once

#include <cstdint>
#include <optional>

#include "marlunekit/watermark/Countdowns.h"
#include "marlunekit/watermark/events/WatermarkEvent.h"
#include "platform/runtime/NativeExtension.h"

namespace vorlax {

/// The game's only door to the watermark detector. It forwards calls to one native context, dispatches the
/// detector's reports on itself as `WatermarkEvent`s and `UnzipEvent`s, and counts down to segments.
/// Where the detector is not supported, no call reaches it.
class MarluneWatermark : public EventDispatcher {
public:
    static constexpr std::string_view kExtensionID = "marlunekit.watermark.MarluneWatermark";
    static constexpr std::string_view CONFIDENCE_HIGH = "high";
    static constexpr std::string_view CONFIDENCE_MEDIUM = "medium";
    static constexpr std::string_view CONFIDENCE_LOW = "low";

    static bool isSupported();
    /// "hours:minutes:seconds:milliseconds", for 0 seconds or more.
    static std::string timeToString(double seconds);
    /// The way back; NaN for fewer than three fields.
    static double convertStrTime(std::string_view text);

    MarluneWatermark();

    // Detection.

    void initSoundManager() { call("Misc_initSoundManager"); }
    void startDetection(std::uint32_t payloadID, std::uint32_t timestampKey);
    /// For good: this object dispatches nothing afterwards.
    void stopDetection();
    /// Drops the synchronisation and the countdowns; a new "syncFirst" follows when the programme is heard.
    void reset() { callWithoutCountdowns("Mlw_reset"); }
    /// The detector forgets its content and timeline. Drops the countdowns.
    void reloadDataForNewContent() { callWithoutCountdowns("Mlw_reloadDataForNewContent"); }
    void setEnvironmentPaths(bool useAppBundle = true, std::string workspace = "workspace",
                             std::string slideFileName = "slide.xml");
    void setXmlData(std::string xmlString) { call("Mlw_setXmlData", {std::move(xmlString)}); }
    /// The detector adopts the timeline last set, and answers "xmlLoaded". Drops the countdowns.
    void loadXmlData() { callWithoutCountdowns("Mlw_loadXmlData"); }

    // Countdowns. A segment has one to its begin and one to its end; a later one replaces the earlier. Each
    // reports at the first programme time and then every `interval` seconds, from `triggerWhen` seconds
    // before its target if that is not 0, and ends with its owner. They answer false when there is no such
    // segment.

    /// To the begin of the segment whose attribute `prop` is `value`: `countDownTo("gameStart", 3, this,
    /// ...)`.
    bool countDownTo(const std::string& prop, double value, Owner owner, CountdownCallback callback,
                     unsigned interval = 1, unsigned triggerWhen = 0);
    bool countDownToEnd(const std::string& prop, double value, Owner owner, CountdownCallback callback,
                        unsigned interval = 1, unsigned triggerWhen = 0);
    bool countDownToTag(pugi::xml_node element, Owner owner, CountdownCallback callback,
                        unsigned interval = 1, unsigned triggerWhen = 0);
    bool countDownToTagEnd(pugi::xml_node element, Owner owner, CountdownCallback callback,
                           unsigned interval = 1, unsigned triggerWhen = 0);
    void removeCountdown(pugi::xml_node element) {
        _callbackCountdown.remove(element, Countdowns::Edge::Begin);
    }
    void removeCountdownEnd(pugi::xml_node element) {
        _callbackCountdown.remove(element, Countdowns::Edge::End);
    }
    void removeAllCountdown() { _callbackCountdown.clear(); }

    // The rest of the detector's interface, which the game does not need.

    void startMic() { call("Mlw_startMic"); }
    void stopMic() { call("Mlw_stopMic"); }
    void useDevMode(std::string archiveFile = "Archive.zip") {
        call("Mlw_useDevMode", {std::move(archiveFile)});
    }
    bool isUsingDevArchive() { return call("Mlw_isUsingDevArchive") == NativeValue(true); }
    void enableLog() { call("Mlw_enableLog", {true}); }
    void forceTimeTo(double second) { call("Mlw_forceTimeTo", {second}); }
    void forceTimeTo(std::string_view timeText) { forceTimeTo(convertStrTime(timeText)); }
    void forcePlay() { call("Mlw_forcePlay"); }
    void forcePause() { call("Mlw_forcePause"); }
    void setTimeOffset(double seconds) { call("Mlw_setTimeOffset", {seconds}); }
    /// One of the `AudioSession` names.
    void setAudioSession(std::string_view category) { call("Misc_setAudioSession", {std::string(category)}); }
    void activateAudioSession() { call("Misc_activateAudioSession"); }
    void deactivateAudioSession() { call("Misc_deactivateAudioSession"); }
    /// Takes full paths. Only on Linux and Android, and only for a file that exists.
    void unzip(const std::string& zipFile, const std::string& to);

    /// The native path of an "app:/" or "file://" URL.
    static std::optional<std::string> getAndroidPath(std::string_view url);
    /// Whether the application's version is at least the target.
    static bool checkAppVersion(std::string_view targetVersion);
    /// Copies a tree to `path` within the destination, leaving out files named "sym".
    static void copyFolder(const std::string& dir, const std::string& destinationFolder,
                           const std::string& path = "");

    /// The timeline that the detector last confirmed.
    Slide slide;
    /// As last given to `setEnvironmentPaths`.
    bool useAppBundle = true;
    std::string workspace = "workspace";
    std::string slideFileName = "slide.xml";

private:
    void onDispose() override;
    void releaseContext();
    NativeValue call(std::string_view function, const std::vector<NativeValue>& arguments = {});
    void callWithoutCountdowns(std::string_view function);

    void statusHandler(StatusEvent& status);
    void dispatchTime(double time);
    void dispatchSegment(std::string_view type, std::string_view payload);
    void dispatchUnzip(std::string_view type, const std::string& payload);

    /// None where the detector is not supported, and once it is released.
    Ref<NativeExtension> _context;
    Countdowns _callbackCountdown;
};

}  // namespace vorlax
