/*
 * Runs the watermark detector and passes on what it hears. Content that is found sets the slide id
 * and loads that programme's timeline from storage, which then goes to the detector. The
 * detector's start events come back through onEventStart and leave as SyncManagerEvents on the
 * data dispatcher. init() has to come before start(), and kill() clears the state so that a new
 * run can begin.
 */
#include "watermarking/MarluneManager.h"

#include "components/BackgroundFader.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "managers/SettingsManager.h"
#include "managers/XMLManager.h"
#include "platform/core/Log.h"
#include "platform/runtime/Files.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr const char* kTimelineFolder = "watermarkFiles";

// Pairs an attribute of the detector's event with the type sent for it. An event with several of
// them is sent on in this order.
constexpr std::pair<const char*, std::string_view> kSegmentEvents[] = {
    {"introStart", SyncManagerEvent::INTRO},          {"flying", SyncManagerEvent::FLYING},
    {"docking", SyncManagerEvent::DOCKING},           {"arrived", SyncManagerEvent::ARRIVED},
    {"instructions", SyncManagerEvent::INSTRUCTIONS}, {"gameStart", SyncManagerEvent::GAME_START},
    {"gameEnd", SyncManagerEvent::GAME_END},          {"herculean", SyncManagerEvent::HERCULEAN},
};

}  // namespace

bool MarluneManager::init() {
    if (!MarluneWatermark::isSupported()) return false;
    kill();
    create();
    // A fresh dispatcher for each run: listeners have to register again after init().
    self()._dataEventDispatcher = make<EventDispatcher>();
    self()._watermark = make<MarluneWatermark>();
    watermark()->initSoundManager();
    return true;
}

void MarluneManager::start(std::uint32_t payloadID, std::uint32_t timestampKey) {
    if (!watermark() || isStarted()) return;
    self()._isStarted = true;
    // Listeners go on before detection begins, so that an early find is not missed.
    addListeners();
    watermark()->startDetection(payloadID, timestampKey);
}

void MarluneManager::start() {
    const pugi::xml_node keys = SettingsManager::xml().child("marlune");
    // A missing node or attribute reads as 0.
    start(keys.attribute("payloadID").as_uint(), keys.attribute("timestampKey").as_uint());
}

void MarluneManager::reset() {
    if (!watermark()) return;
    // The manager hears nothing while the detector resets. Detection is not started again here.
    removeListeners();
    watermark()->reset();
    addListeners();
}

void MarluneManager::kill() {
    // watermark() is also null without an instance, so self() below is reached only during a run.
    if (!watermark()) return;
    watermark()->reloadDataForNewContent();
    removeListeners();
    watermark()->reset();
    watermark()->stopDetection();

    MarluneManager& run = self();
    // A null detector is how start(), reset() and a second kill() know that there is no run.
    // Without clearing _isStarted, the next run could not start.
    run._watermark = nullptr;
    run._isStarted = false;
    run._slideID = 0;
    run._state = "";
    disposeAndClear(run._timelineLoader);
}

void MarluneManager::restoreScenery() {
    GpuLayerManager::bgFader().stopWarpSpeed();
    OrbekManager::addOrbek();
    OrbekManager::autoSpin = true;
    OrbekManager::animOutWalkway();
}

void MarluneManager::addListeners() {
    watermark()->addEventListener(WatermarkEvent::CONTENT_FOUND, &self(), &MarluneManager::onContentFound);
    watermark()->addEventListener(WatermarkEvent::XML_LOADED, &self(), &MarluneManager::onXmlLoaded);
    watermark()->addEventListener(WatermarkEvent::EVENT_START, &self(), &MarluneManager::onEventStart);
}

void MarluneManager::removeListeners() {
    for (const auto type :
         {WatermarkEvent::CONTENT_FOUND, WatermarkEvent::XML_LOADED, WatermarkEvent::EVENT_START}) {
        watermark()->removeEventListeners(type, &self());
    }
}

void MarluneManager::onDispose() {
    // The run ends before the base class disposes the manager, as kill() works through the
    // instance.
    kill();
    Manager::onDispose();
}

void MarluneManager::onContentFound(WatermarkEvent& event) {
    _watermark->setEnvironmentPaths(true, kTimelineFolder);
    // Known before the timeline arrives, so slideID() already names the new programme while it
    // loads.
    _slideID = toInt32(event.data.contentID);
    // A load still under way is for a programme that is no longer on.
    disposeAndClear(_timelineLoader);
    // Content id 42 is read from watermarkFiles/42.xml in storage.
    _timelineLoader =
        make<XMLManager>(storagePath(concat(kTimelineFolder, "/", event.data.contentID, ".xml")));
    // Both handlers are attached before load(), so neither outcome can slip by.
    _timelineLoader->once(Event::COMPLETE, this, [this] { onTimelineLoaded(); });
    _timelineLoader->onFailure(this, [this] { onTimelineFailed(); });
    _timelineLoader->load();
}

void MarluneManager::onTimelineLoaded() {
    _watermark->setXmlData(xmlText(_timelineLoader->xml()));
    _watermark->loadXmlData();
}

void MarluneManager::onTimelineFailed() {
    // The failure is read from the loader, which is kept until the next find or kill().
    logError(_timelineLoader->failure());
    restoreScenery();
    StateManagerGpu::setFirstState();
}

void MarluneManager::onXmlLoaded() {
    trace("[ MarluneManager ] timeline ", _slideID, " loaded");
}

void MarluneManager::onEventStart(WatermarkEvent& event) {
    for (const auto& [attribute, type] : kSegmentEvents) {
        // A listener may have ended the run.
        if (!_watermark || !event.data.xml.attribute(attribute)) continue;
        // Set before the dispatch, so that a listener asking state() gets the segment just begun.
        _state = type;
        // An attribute docking="3" is sent as DOCKING with id 3; a value that is no number gives
        // 0.
        _dataEventDispatcher->dispatchEvent(SyncManagerEvent(type, intAttribute(event.data.xml, attribute)));
    }
}

}  // namespace vorlax
