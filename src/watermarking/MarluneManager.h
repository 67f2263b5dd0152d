#pragma once

#include "marlunekit/watermark/MarluneWatermark.h"
#include "stavel/core/Manager.h"
#include "watermarking/events/SyncManagerEvent.h"

namespace vorlax {

class XMLManager;

/// One run of watermark detection, from `init` to `kill`. It hands the detector the timeline of whichever
/// episode is heard, and turns the start of each segment into a `SyncManagerEvent`.
class MarluneManager : public Manager<MarluneManager> {
public:
    using Manager::Manager;

    /// Begins a run, ending any earlier one. False, with nothing made, where the detector is not supported.
    static bool init();
    /// Starts listening; only the first call of a run does anything.
    static void start(std::uint32_t payloadID, std::uint32_t timestampKey);
    /// The same with the keys of the root configuration.
    static void start();
    /// Drops the synchronisation and the countdowns, and attaches the manager's listeners again.
    static void reset();
    /// Ends the run, if there is one.
    static void kill();
    /// These do nothing: detection goes on during a game, whose end the show decides.
    static void pause() {}
    static void resume() {}
    /// Puts the backdrop, the 3D box and the walkway as the main menu expects them, wherever the show had got
    /// to.
    static void restoreScenery();

    /// The manager's own listeners on `watermark`; there has to be a run.
    static void addListeners();
    static void removeListeners();

    /// For "syncFirst", "syncLost", "resync" and countdowns. None without a run.
    static MarluneWatermark* watermark() { return getInstance() ? self()._watermark.get() : nullptr; }
    /// For `SyncManagerEvent`s; a new one at each `init`.
    static EventDispatcher& dataEventDispatcher() { return *self()._dataEventDispatcher; }
    static bool isStarted() { return getInstance() && self()._isStarted; }
    /// The content id last heard in this run, or 0.
    static int slideID() { return getInstance() ? self()._slideID : 0; }
    /// The type of the last segment event of this run.
    static std::string_view state() { return getInstance() ? self()._state : ""; }

private:
    void onDispose() override;
    void onContentFound(WatermarkEvent& event);
    void onTimelineLoaded();
    void onTimelineFailed();
    void onXmlLoaded();
    void onEventStart(WatermarkEvent& event);

    Ref<MarluneWatermark> _watermark;
    Ref<EventDispatcher> _dataEventDispatcher;
    Ref<XMLManager> _timelineLoader;
    bool _isStarted = false;
    int _slideID = 0;
    std::string_view _state;
};

}  // namespace vorlax
