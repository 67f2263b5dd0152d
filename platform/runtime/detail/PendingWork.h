#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>

#include "platform/core/Object.h"

namespace platform {

/// The work under way on other threads, and whom to tell when it has finished.
class PendingWork {
public:
    using Time = std::chrono::steady_clock::time_point;
    /// Is given the finished work, whose `get` throws what the work threw.
    using Report = std::function<void(const std::shared_future<void>& work)>;

    /// For work that is sure to end, so that a virtual clock can wait for as long as it takes.
    static constexpr Time kUntilDone = Time::max();

    PendingWork();
    ~PendingWork();

    /// A virtual clock holds still for the work until `patience`. Disposing the result drops the report.
    Ref<Object> add(std::future<void> work, Time patience, Owner owner, Report report);

    /// Reports what has finished, in the order started.
    void deliver();
    /// Waits, without reporting, for all work that is sure to end.
    void finishBackgroundWork();

private:
    class Job;

    std::list<Ref<Job>> _jobs;
};

}  // namespace platform
