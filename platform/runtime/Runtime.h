#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"

namespace platform {

class GpuContext;
class Layer;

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

    static Runtime& current();

    const RuntimeConfig& config() const;
    const DeviceFacts& device() const { return config().device; }
    GpuContext& gpu();

    /// The window's own display list, which holds the start-up states and the logo. The runtime advances it
    /// and draws it last; in a frame in which the game has not cleared the context, on the stage's colour.
    Layer& displayList();

    void setKeepAwake(bool keepAwake);
    /// Hands freed memory back to the system.
    void reclaimMemory();
    /// Ends the application after this frame.
    void exit();
    /// Makes the exit status 1, whenever the application ends.
    void markFailed();
};

/// A deployment setting: the environment variable of that name, or else the value that the build was given.
std::string deploymentSetting(std::string_view name);

}  // namespace platform
