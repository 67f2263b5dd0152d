#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace platform {

class GpuContext;
class HttpClient;
class Layer;
class Microphone;
class PendingWork;

/// What the game may know about the device it runs on.
struct DeviceFacts {
    /// The stage, in pixels. It is fixed at start.
    int width = 1136;
    int height = 640;
    double dpi = 326;
    std::string system = "Linux";
    std::string manufacturer = "Linux";
    bool accessibilitySupported = false;
    bool accessibilityActive = false;
};

struct RuntimeConfig {
    DeviceFacts device;
    std::string applicationId;
    std::string version;
    /// Absolute; the packaged files and the player's own.
    std::string applicationFolder;
    std::string storageFolder;
    std::uint64_t seed = 1;
    /// The real time for which a virtual clock holds still for an HTTP request.
    double httpPatienceSeconds = 4;
};

enum class Key { Back, Menu, Search, Other };

class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    KeyEvent(Key key, int keyCode) : Event(KEY_DOWN), key(key), keyCode(keyCode) {}
    void preventDefault() { defaultPrevented = true; }

    Key key;
    int keyCode;
    bool defaultPrevented = false;
};

/// What differs between a real device and the virtual one on which tests run.
class Host {
public:
    virtual ~Host() = default;

    /// Where the date starts on a virtual clock; none for the real date.
    virtual std::optional<double> virtualEpochMs() const = 0;
    /// Throws, saying why, when there is no microphone.
    virtual std::unique_ptr<Microphone> openMicrophone() = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Whether a device takes the mixer's samples. Without one, the runtime moves the sounds on itself.
    virtual bool hasSpeaker() const = 0;
};

/// The running application's surroundings; there is one at a time. It sends `KeyEvent`s and the events below.
///
/// A frame goes: finished loads and status events, tweens and delayed calls, the stage's frame event (in
/// which the game advances and draws its layers), sound, and last the freeing of whatever was dropped.
class Runtime : public EventDispatcher {
public:
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";

    /// Sent before each frame's tweens; timers and native extensions run on it.
    static constexpr std::string_view TICK = "tick";

    Runtime(RuntimeConfig config, Host& host);
    /// Sends "exiting" and undoes all static state, so that another runtime can follow.
    ~Runtime() override;

    /// Throws when none is open.
    static Runtime& current();

    const RuntimeConfig& config() const { return _config; }
    const DeviceFacts& device() const { return config().device; }
    GpuContext& gpu() { return *_gpu; }

    /// The window's own display list, which holds the start-up states and the logo. The runtime advances it
    /// and draws it last; in a frame in which the game has not cleared the context, on the stage's colour.
    Layer& displayList();

    void setKeepAwake(bool keepAwake) { _host.setKeepAwake(keepAwake); }
    /// Hands freed memory back to the system.
    void reclaimMemory();
    /// Ends the application after this frame.
    void exit() { _isExiting = true; }
    /// Makes the exit status 1, whenever the application ends.
    void markFailed() { _hasFailed = true; }

    // The host's side.

    /// Runs one frame. The host has begun it on `gpu()`, and shows it afterwards.
    void runFrame();
    /// While a real clock waits for the next frame: reports finished work now, so that a chain of loads, each
    /// started by the report of the one before, need not take a frame for each.
    void reportFinishedWork();
    void pressKey(Key key, int keyCode);
    /// Sends "activate" or "deactivate" when the focus has changed.
    void setActive(bool active);
    /// Whether the application has the focus.
    bool isActive() const { return _isActive; }
    bool isExiting() const { return _isExiting; }
    int exitStatus() const { return _hasFailed ? 1 : 0; }

    // For the rest of this library.

    Host& host() { return _host; }
    PendingWork& pendingWork() { return *_pendingWork; }
    HttpClient& http();

private:
    void drawDisplayList();

    RuntimeConfig _config;
    Host& _host;
    std::unique_ptr<GpuContext> _gpu;
    std::unique_ptr<PendingWork> _pendingWork;
    std::unique_ptr<HttpClient> _http;
    Ref<Layer> _displayList;
    bool _isActive = true;
    bool _isExiting = false;
    bool _hasFailed = false;
};

/// A deployment setting: the environment variable of that name, or else the value that the build was given.
std::string deploymentSetting(std::string_view name);

}  // namespace platform
