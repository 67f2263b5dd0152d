#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlax {

/// A television that a test controls, and a detector that hears it at once and without any sound. All but the
/// hearing is the real detector: it asks for the timeline, follows it, loses sync after 10 s unheard, and so
/// on.
///
///     TestApp app;
///     ScriptedDetector tv;
///     tv.play(16, ScriptedDetector::beginOf(16, "instructions", 1) - 5);
///
/// It stands in for the real detector until the runtime closes; after a restart, make another.
class ScriptedDetector {
public:
    ScriptedDetector();

    /// Puts a programme on, from that time. It runs on game time, whether anybody listens or not.
    void play(int contentId, double time = 0);
    /// Skips or rewinds.
    void seek(double time);
    /// Holds the programme, in silence.
    void pause();
    void resume();
    /// Off, the programme runs on unheard.
    void setAudible(bool isAudible);
    double time() const;

    /// Dispatches any status event from the latest context, at once.
    void send(std::string code, std::string payload = "");
    /// The native calls so far, with their arguments: "Mlw_startDetection(7, 42)".
    std::vector<std::string>& calls();
    /// Whether the microphone would be open.
    bool isListening() const;

    /// When a segment of a packaged timeline begins, in seconds: `beginOf(16, "gameStart", 1)` is 363.
    static double beginOf(int contentId, const std::string& attribute, int level);

private:
    struct Show;
    class ShowEar;
    class Context;

    std::shared_ptr<Show> _show;
};

}  // namespace vorlax
