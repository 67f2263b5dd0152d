/*
 * Drives a headless host one frame at a time on behalf of a test. `open` builds the host from
 * `options`, and waiting, touching and dragging all come down to `frames`, which steps it. The
 * captured log and the temporary folder belong to the test object and not to the host, so they
 * outlast a restart.
 */
#include "tests/support/TestRuntime.h"

#include "Application.h"
#include "G.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Layer.h"

namespace vorlax {
namespace {

// `errors` and `traces` return references, so the empty list for an uncaptured log has to outlive
// the call.
const std::vector<std::string> kNoLines;

// Rounds to the nearest frame, so a wait of less than half a frame runs none.
int framesIn(double seconds) {
    return toInt32(std::round(seconds * kFramesPerSecond));
}

}  // namespace

TestRuntime::TestRuntime(TestOptions options) : options(std::move(options)) {
    // The log has to exist before `open`, or the lines written during start-up would be missed.
    if (this->options.captureLog) _log.emplace();
    open();
}

TestRuntime::~TestRuntime() = default;

void TestRuntime::restart() {
    // The old host must be gone before `open` makes the next; the assignment there would build the
    // new one while the old still lived.
    _host.reset();
    open();
}

void TestRuntime::open() {
    RuntimeConfig config = Application::defaultConfig();
    // The system's description is all that the game can tell the platform by.
    config.device = {.width = options.width,
                     .height = options.height,
                     .dpi = options.dpi,
                     .system = options.system,
                     .manufacturer = options.system};
    config.seed = options.seed;
    config.httpPatienceSeconds = options.httpPatienceSeconds;
    config.storageFolder = options.storage.empty() ? _temporaryStorage.path() : options.storage;
    if (!options.appFolder.empty()) config.applicationFolder = options.appFolder;

    _host = std::make_unique<HeadlessHost>(config, VirtualWorld{options.epochMs, options.mic});
    Application::install();
    G::setStageMetrics(options.width, options.height, options.dpi);
    if (options.beforeStart) options.beforeStart();
}

void TestRuntime::frames(int count) {
    const std::function<void()> runFrame = [this] { _host->step(options.frameMode); };
    // Exit is checked before each frame, so the rest of the count is dropped once the application
    // asks for it. `aroundFrame` must call what it is given, or the host is not stepped.
    for (; count > 0 && !runtime().isExiting(); --count) aroundFrame ? aroundFrame(runFrame) : runFrame();
}

void TestRuntime::wait(double seconds) {
    frames(framesIn(seconds));
}

bool TestRuntime::until(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still succeeds if it already holds.
    for (int left = framesIn(limitSeconds); !condition(); --left) {
        if (left <= 0 || runtime().isExiting()) return false;
        frames();
    }
    return true;
}

void TestRuntime::touch(int finger, TouchPhase phase, Point at) {
    Layer::broadcastTouch(finger, phase, at);
    frames();
}

void TestRuntime::tap(Point at, int finger) {
    down(at, finger);
    up(at, finger);
}

void TestRuntime::drag(Point from, Point to, double seconds, int finger) {
    // Even a drag of no duration makes one move, and the last move lands on `to`. With the touches
    // down and up, it takes `steps` + 2 frames.
    const int steps = std::max(1, framesIn(seconds));
    down(from, finger);
    for (int step = 1; step <= steps; ++step) move(from + (to - from) * step / steps, finger);
    up(to, finger);
}

void TestRuntime::pressBack() {
    constexpr int kEscape = 27;
    runtime().pressKey(Key::Back, kEscape);
}

Bitmap TestRuntime::shot() {
    return _host->drawFrame();
}

void TestRuntime::shot(const std::string& path) {
    writeFile(path, shot().encodePng());
}

const std::vector<std::string>& TestRuntime::errors() const {
    return _log ? _log->errors : kNoLines;
}

const std::vector<std::string>& TestRuntime::traces() const {
    return _log ? _log->traces : kNoLines;
}

}  // namespace vorlax
