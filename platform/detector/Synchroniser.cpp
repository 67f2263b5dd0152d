/*
 * A fix sets the clock and marks the state; the next advance announces that state and lets the
 * follower report the timeline up to the present. Sync and timeline events wait until both a fix
 * and a timeline exist. A new content id drops the old timeline, so one has to be loaded after it.
 */
#include "platform/detector/Synchroniser.h"

#include <cmath>

namespace mark {
namespace {

constexpr double kSecondsUntilLost = 10;
constexpr double kSecondsBetweenLossReports = 20;
/// A fix that is further than this from the clock is a skip; a nearer one only corrects it.
constexpr double kSmallestSkip = 0.25;

// A fix of programme time 100 heard at 40 gives 105 when it is 45.
double programmeTimeAt(const Fix& fix, double now) {
    return fix.programmeTime + now - fix.heardAt;
}

}  // namespace

void Synchroniser::hear(const Fix& fix) {
    if (fix.contentId != _contentId) {
        forgetContent();
        _contentId = fix.contentId;
        _out.push_back({Status::CONTENT_FOUND, std::to_string(fix.contentId)});
    }
    // Regained and Skipped both lead to a resync, but only Skipped makes the follower jump. The
    // test below may therefore turn the one into the other.
    if (_state == State::Lost) _state = State::Regained;
    // Outside Unannounced there is always a last fix, since a reset clears both together. If the
    // clock predicts 100.3 and the fix says 100, that is a skip; 100.2 would only be corrected.
    if (_state != State::Unannounced &&
        std::abs(programmeTimeAt(*_lastFix, fix.heardAt) - fix.programmeTime) > kSmallestSkip) {
        _state = State::Skipped;
    }
    _lastFix = fix;
    _nextLossReport = fix.heardAt + kSecondsUntilLost;
}

void Synchroniser::advanceTo(double now) {
    if (!_lastFix || !_follower) return;
    const double time = programmeTimeAt(*_lastFix, now);

    if (_state == State::Unannounced) _out.push_back({Status::FIRST_SYNC, ""});
    if (_state == State::Skipped || _state == State::Regained)
        _out.push_back({Status::RESYNC, secondsText(time)});
    if (_state == State::Unannounced || _state == State::Skipped) _follower->jumpTo(time, _out);
    if (_state != State::Lost) _state = State::InSync;

    // The first loss is due 10 seconds after the last fix was heard, and repeats 20 seconds after
    // each report. The follower advances all the same.
    if (now >= _nextLossReport) {
        _state = State::Lost;
        _nextLossReport = now + kSecondsBetweenLossReports;
        _out.push_back({Status::LOST_SYNC, ""});
    }
    _follower->advanceTo(time, _out);
}

bool Synchroniser::loadTimeline(const std::string& xml) {
    auto segments = parseTimeline(xml);
    if (!segments) return false;
    _follower.emplace(std::move(*segments));
    // A new follower stands at its first boundary, so a running synchronisation has to jump it to
    // the present instead of replaying what has passed.
    if (_state != State::Unannounced) _state = State::Skipped;
    _out.push_back({Status::XML_LOADED, xml});
    return true;
}

void Synchroniser::reset() {
    _lastFix.reset();
    _state = State::Unannounced;
    // What is still queued about the old synchronisation must not arrive after its end.
    std::erase_if(_out, [](const Status& status) {
        return status.code != Status::CONTENT_FOUND && status.code != Status::XML_LOADED &&
               status.code != Status::UNZIP_ERROR;
    });
}

void Synchroniser::forgetContent() {
    reset();
    _contentId.reset();
    _follower.reset();
}

}  // namespace mark
