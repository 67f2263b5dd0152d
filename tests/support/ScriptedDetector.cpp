/*
 * Registers a native extension whose hearing comes from a scripted programme. The public methods,
 * the contexts and their ears share one `Show`: `play`, `seek`, `pause` and `resume` move its
 * clock, ears report its position when they listen, and contexts log native calls into it before
 * passing them to the base detector. It is held by shared pointers, so it outlives the
 * `ScriptedDetector` for as long as the registration, a context or an ear needs it.
 */
#include "tests/support/ScriptedDetector.h"

#include <stdexcept>

#include "marlunekit/watermark/MarluneWatermark.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/detector/Detector.h"
#include "platform/runtime/Files.h"

namespace vorlax {
namespace {

// Whatever is neither text, a number nor `true` is written as "false".
std::string describe(const NativeValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<double>(&value)) return toString(*number);
    return value == NativeValue(true) ? "true" : "false";
}

}  // namespace

struct ScriptedDetector::Show {
    // The position is a known point plus the clock time since then. After `moveTo(20, true)` at
    // clock 5 it reads 23 at clock 8; while paused it stays at `timeThen`.
    double time() const { return timeThen + (isRunning ? Clock::seconds() - then : 0); }

    void moveTo(double time, bool running) {
        timeThen = time;
        then = Clock::seconds();
        isRunning = running;
    }

    int contentId = 0;
    bool isRunning = false;
    bool isAudible = true;
    double timeThen = 0;
    double then = 0;
    // The number of living ears, not a flag, so that `isListening` stays right when a new ear is
    // made before the old one is gone.
    int openEars = 0;
    NativeExtension* latestContext = nullptr;
    std::vector<std::string> calls;
};

class ScriptedDetector::ShowEar : public mark::Ear {
public:
    explicit ShowEar(std::shared_ptr<Show> show) : _show(std::move(show)) { ++_show->openEars; }
    ~ShowEar() override { --_show->openEars; }

    Hearing listen() override {
        Hearing hearing{.now = Clock::seconds()};
        // Silence is a hearing that carries the current time but no fixes, whether the programme
        // is paused or only inaudible.
        if (_show->isRunning && _show->isAudible)
            hearing.fixes = {{_show->contentId, _show->time(), hearing.now}};
        return hearing;
    }

private:
    std::shared_ptr<Show> _show;
};

class ScriptedDetector::Context : public mark::Detector {
public:
    explicit Context(const std::shared_ptr<Show>& show)
        : Detector([show](mark::Keys) { return std::make_unique<ShowEar>(show); }), _show(show) {
        _show->latestContext = this;
    }

    ~Context() override {
        // Only the latest context clears the pointer. If a newer one has taken its place, `send`
        // must still reach that one after this is gone.
        if (_show->latestContext == this) _show->latestContext = nullptr;
    }

    NativeValue call(std::string_view function, const std::vector<NativeValue>& arguments) override {
        std::string list;
        for (const NativeValue& argument : arguments)
            list += concat(list.empty() ? "" : ", ", describe(argument));
        // Logged before the base class acts, so the call is on record even if that throws.
        _show->calls.push_back(concat(function, "(", list, ")"));
        return Detector::call(function, arguments);
    }

private:
    std::shared_ptr<Show> _show;
};

ScriptedDetector::ScriptedDetector() : _show(std::make_shared<Show>()) {
    NativeExtension::registerExtension(MarluneWatermark::kExtensionID,
                                       [show = _show] { return make<Context>(show); });
}

void ScriptedDetector::play(int contentId, double time) {
    _show->contentId = contentId;
    _show->moveTo(time, true);
}

void ScriptedDetector::seek(double time) {
    _show->moveTo(time, _show->isRunning);
}

void ScriptedDetector::pause() {
    // `time()` is worked out before the move, while the show still counts as running, so the time
    // played so far is folded into `timeThen` and `resume` goes on from there.
    _show->moveTo(time(), false);
}

void ScriptedDetector::resume() {
    _show->moveTo(time(), true);
}

void ScriptedDetector::setAudible(bool isAudible) {
    _show->isAudible = isAudible;
}

double ScriptedDetector::time() const {
    return _show->time();
}

void ScriptedDetector::send(std::string code, std::string payload) {
    if (!_show->latestContext) throw std::logic_error("There is no detector context to send from");
    _show->latestContext->dispatchEvent(StatusEvent(std::move(code), std::move(payload)));
}

std::vector<std::string>& ScriptedDetector::calls() {
    return _show->calls;
}

bool ScriptedDetector::isListening() const {
    return _show->openEars > 0;
}

double ScriptedDetector::beginOf(int contentId, const std::string& attribute, int level) {
    const Slide timeline(readFile(applicationPath(concat("watermarkFiles/", contentId, ".xml"))));
    const pugi::xml_node segment = timeline.find(attribute, toString(level));
    if (!segment) throw std::out_of_range(concat("Timeline ", contentId, " has no ", attribute, " ", level));
    return MarluneWatermark::convertStrTime(segment.attribute("begin").value());
}

}  // namespace vorlax
