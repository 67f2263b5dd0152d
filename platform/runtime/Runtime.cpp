#include "platform/runtime/Runtime.h"

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Shutdown.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/detail/HttpClient.h"
#include "platform/runtime/detail/PendingWork.h"
#include "platform/scene/Layer.h"
#include "platform/sound/SoundManager.h"
#include "platform/tween/Tween.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

Runtime* openRuntime = nullptr;

/// Pictures of a megabyte or more come and go with the screens. Mapped one by one, each gives its memory back
/// when it goes; the heap would keep it, since it raises this threshold to the largest block ever freed.
constexpr int kLargestHeapBlock = 1 << 20;

/// After a frame that threw, the game may be half built and throw again as it is taken down.
template <class Step>
bool attempt(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError("While closing: ", error.what());
        return false;
    }
}

}  // namespace

Runtime::Runtime(RuntimeConfig config, Host& host)
    : _config(std::move(config)),
      _host(host),
      _gpu(std::make_unique<GpuContext>(device().width, device().height)),
      _pendingWork(std::make_unique<PendingWork>()) {
    if (openRuntime) throw std::logic_error("A runtime is open already");
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
    Clock::reset(host.virtualEpochMs());
    Random::seed(_config.seed);
    SoundManager::open(_config.applicationFolder);
    Layer::multitouchEnabled = false;
    Texture::restoresLostContext = false;
    _displayList = make<Layer>(*_gpu, device().width, device().height);
    _displayList->start();
    openRuntime = this;
}

Runtime::~Runtime() {
    attempt([this] { dispatchEventWith(EXITING); });
    attempt([this] { _displayList->dispose(); });
    _pendingWork->finishBackgroundWork();
    // A step that throws has left the list, so each attempt gets further.
    while (!attempt(runShutdownSteps)) continue;
    Tween::killAll();
    dispose();
    _http.reset();
    _pendingWork.reset();
    _displayList = nullptr;
    SoundManager::close();
    Object::collect();
    openRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!openRuntime) throw std::logic_error("No runtime is open");
    return *openRuntime;
}

Layer& Runtime::displayList() {
    return *_displayList;
}

void Runtime::reclaimMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Runtime::runFrame() {
    if (Clock::frame() == 0) dispatchEventWith(RESIZE);
    _pendingWork->deliver();
    Clock::advanceFrame();
    dispatchEventWith(TICK);
    Tween::advanceAll();
    _displayList->advanceTime(kFrameSeconds);
    drawDisplayList();
    if (!_host.hasSpeaker()) SoundManager::skip(SoundManager::kSampleRate / kFramesPerSecond);
    Object::collect();
}

void Runtime::reportFinishedWork() {
    if (!_isExiting) _pendingWork->deliver();
}

void Runtime::drawDisplayList() {
    if (!_gpu->wasCleared()) _gpu->clear(_displayList->stage().color);
    _displayList->render();
    _gpu->present();
}

void Runtime::pressKey(Key key, int keyCode) {
    dispatchEvent(KeyEvent(key, keyCode));
}

void Runtime::setActive(bool active) {
    if (std::exchange(_isActive, active) != active) dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
}

HttpClient& Runtime::http() {
    if (!_http) _http = std::make_unique<HttpClient>();
    return *_http;
}

}  // namespace platform
