#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/scene/Touch.h"
#include "tests/support/CapturedLog.h"

namespace vorlax {
using namespace platform;

struct TestOptions {
    int width = 1136;
    int height = 640;
    double dpi = 326;
    std::uint64_t seed = 1;
    /// Empty for a temporary folder, which lasts through restarts.
    std::string storage;
    /// Empty for the build's own.
    std::string appFolder;
    std::string system = DeviceFacts().system;
    /// A WAV file for the microphone to hear.
    std::string mic;
    /// The date at the first frame.
    double epochMs = VirtualWorld().epochMs;
    /// The real time for which the clock holds still for a silent server.
    double httpPatienceSeconds = RuntimeConfig().httpPatienceSeconds;
    /// For every frame but those of `shot`.
    GpuContext::FrameMode frameMode = GpuContext::FrameMode::Skip;
    /// Off, errors go to stderr, and `errors` stays empty.
    bool captureLog = true;
    /// Runs once the runtime is open, before any of the game's code; again at each restart.
    std::function<void()> beforeStart;
};

/// A runtime on the virtual clock with the game's font, packaged files and `G`'s sizes, and nothing started.
/// For testing managers and the platform; screens and widgets need a `TestApp`.
///
/// Declare it before any `Ref` of the test, so that it closes last.
class TestRuntime {
public:
    static constexpr double kDefaultLimitSeconds = 30;

    explicit TestRuntime(TestOptions options = {});
    virtual ~TestRuntime();

    /// Closes the runtime and opens another on the same storage folder, with `options` as they are now.
    virtual void restart();

    Runtime& runtime() { return _host->runtime(); }
    HeadlessHost& host() { return *_host; }

    // Time. It stops once the application has asked to exit.

    void frames(int count = 1);
    void wait(double seconds);
    /// Runs until the condition holds; false if it does not in time.
    bool until(const std::function<bool()>& condition, double limitSeconds = kDefaultLimitSeconds);

    // Touches, at stage pixels. Each change is followed by one frame.

    void down(Point at, int finger = 0) { touch(finger, TouchPhase::Began, at); }
    void move(Point to, int finger = 0) { touch(finger, TouchPhase::Moved, to); }
    void up(Point at, int finger = 0) { touch(finger, TouchPhase::Ended, at); }
    void tap(Point at, int finger = 0);
    /// Puts a finger down, moves it evenly and lifts it.
    void drag(Point from, Point to, double seconds = 0.25, int finger = 0);

    void pressBack();
    void setFocus(bool hasFocus) { runtime().setActive(hasFocus); }

    /// Runs one frame and gives its picture.
    Bitmap shot();
    /// The same into a PNG file.
    void shot(const std::string& path);

    /// The lines that would have gone to stderr so far.
    const std::vector<std::string>& errors() const;
    /// The diagnostic lines so far, once `Log::setVerbose` is on.
    const std::vector<std::string>& traces() const;

    TestOptions options;
    /// Stands between the test and every frame but those of `shot`, for a bot or a stopwatch.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;

private:
    void open();
    void touch(int finger, TouchPhase phase, Point at);

    std::optional<CapturedLog> _log;
    TemporaryFolder _temporaryStorage;
    std::unique_ptr<HeadlessHost> _host;
};

}  // namespace vorlax
