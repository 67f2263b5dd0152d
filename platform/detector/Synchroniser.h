#pragma once

#include "platform/detector/TimelineFollower.h"
#include "platform/detector/signal/Fix.h"

namespace mark {

/// Keeps a programme's clock from occasional fixes, and says what becomes of the synchronisation.
/// The clock runs on while nothing is heard, so that a game ends even if the television is switched off.
class Synchroniser {
public:
    explicit Synchroniser(StatusQueue& out) : _out(out) {}

    void hear(const Fix& fix);
    /// `now` is on the clock of the fixes.
    void advanceTo(double now);

    /// False, and nothing changes, if the text is not XML.
    bool loadTimeline(const std::string& xml);
    /// Drops the synchronisation but keeps the timeline: the next fix is a first sync.
    void reset();
    /// Drops the content and its timeline too.
    void forgetContent();

private:
    enum class State { Unannounced, InSync, Skipped, Regained, Lost };

    StatusQueue& _out;
    std::optional<int> _contentId;
    std::optional<TimelineFollower> _follower;
    std::optional<Fix> _lastFix;
    State _state = State::Unannounced;
    double _nextLossReport = 0;
};

}  // namespace mark
