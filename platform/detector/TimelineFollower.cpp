/*
 * Flattens the segments into one list of begins and ends sorted by time, with a cursor after those
 * already passed. Advancing moves the cursor and reports each boundary on the way; jumping finds
 * its place by search and forgets which segments had started. An end is reported only if its begin
 * was reported since the last jump.
 */
#include "platform/detector/TimelineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace mark {
namespace {

constexpr double kTimeReportsPerSecond = 10;

}  // namespace

TimelineFollower::TimelineFollower(std::vector<Segment> segments)
    : _segments(std::move(segments)), _hasStarted(_segments.size()) {
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        const Segment& segment = _segments[i];
        // A NaN would break the order that the sort and the search depend on.
        if (std::isnan(segment.begin)) continue;
        _boundaries.push_back({segment.begin, i, true});
        // The larger of the two times, where a NaN end loses: a segment from 10 to 5, or from 10
        // with no end, ends at 10.
        _boundaries.push_back({std::fmax(segment.begin, segment.end), i, false});
    }
    // Stable, so that a segment whose begin and end coincide still begins first.
    std::ranges::stable_sort(_boundaries, {}, &Boundary::time);
}

void TimelineFollower::jumpTo(double time, StatusQueue& out) {
    _hasStarted.assign(_segments.size(), false);
    // Lets a jump from 60 back to 5 report the time at once, not only when 60 is reached again.
    _nextTimeReport = 0;
    // Lands after every boundary at or before the time, so the next advance does not report those.
    _nextBoundary = std::ranges::upper_bound(_boundaries, time, {}, &Boundary::time) - _boundaries.begin();

    // Of overlapping segments, the one that began last is what a viewer who had been watching would be in.
    for (std::size_t i = _nextBoundary; i-- > 0;) {
        const Boundary& boundary = _boundaries[i];
        if (boundary.isBegin && time < _segments[boundary.segment].end) return report(boundary, time, out);
    }
}

void TimelineFollower::advanceTo(double time, StatusQueue& out) {
    while (_nextBoundary < _boundaries.size() && _boundaries[_nextBoundary].time <= time) {
        report(_boundaries[_nextBoundary++], time, out);
    }
    if (time < _nextTimeReport) return;
    // The next full tenth: 12.34 gives 12.4. The small addend keeps a time stored just below its
    // tenth from being reported again at that same tenth.
    _nextTimeReport = (std::floor(time * kTimeReportsPerSecond + 1e-6) + 1) / kTimeReportsPerSecond;
    out.push_back({Status::VIDEO_TIME, secondsText(time)});
}

void TimelineFollower::report(const Boundary& boundary, double time, StatusQueue& out) {
    if (!boundary.isBegin && !_hasStarted[boundary.segment]) return;
    _hasStarted[boundary.segment] = true;
    const auto separator = Status::kSeparator;
    out.push_back({boundary.isBegin ? Status::EVENT_START : Status::EVENT_END,
                   platform::concat(boundary.segment, separator, _segments[boundary.segment].type, separator,
                                    separator, secondsText(time))});
}

}  // namespace mark
