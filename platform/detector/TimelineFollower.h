#pragma once

#include "platform/detector/Status.h"
#include "platform/detector/Timeline.h"

namespace mark {

/// Turns a moving programme time into "eventStart", "eventEnd" and "videoTime".
class TimelineFollower {
public:
    /// Segments may overlap. One that ends before it begins ends at once; one without times never comes.
    explicit TimelineFollower(std::vector<Segment> segments);

    /// Goes to `time` without passing through what lies between, and starts the segment in progress there.
    void jumpTo(double time, StatusQueue& out);
    /// Reports every begin and end up to `time` that has not been passed yet, and the time ten times a
    /// second.
    void advanceTo(double time, StatusQueue& out);

private:
    struct Boundary {
        double time;
        std::size_t segment;
        bool isBegin;
    };

    void report(const Boundary& boundary, double time, StatusQueue& out);

    std::vector<Segment> _segments;
    std::vector<Boundary> _boundaries;
    std::size_t _nextBoundary = 0;
    std::vector<bool> _hasStarted;
    double _nextTimeReport = 0;
};

}  // namespace mark
