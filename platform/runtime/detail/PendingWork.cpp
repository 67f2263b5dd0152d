#include "platform/runtime/detail/PendingWork.h"

#include "platform/core/Clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// How long a real frame waits for work that a report has started. A chain of small files then takes a frame
/// or two, not a frame for each.
constexpr auto kFollowUpTime = 4ms;
/// Keeps reports that always start more work from holding up the frame for ever.
constexpr int kMaxFollowUps = 256;

}  // namespace

class PendingWork::Job : public Object {
public:
    Job(std::future<void> work, Time patience, Report report)
        : work(std::move(work)), patience(patience), report(std::move(report)) {}

    bool finishesBy(Time time) {
        if (time != kUntilDone) return work.wait_until(time) == std::future_status::ready;
        work.wait();
        return true;
    }

    const std::shared_future<void> work;
    const Time patience;
    const Report report;
};

PendingWork::PendingWork() = default;
PendingWork::~PendingWork() = default;

Ref<Object> PendingWork::add(std::future<void> work, Time patience, Owner owner, Report report) {
    const Ref<Job>& job = _jobs.emplace_back(make<Job>(std::move(work), patience, std::move(report)));
    job->endWith(*owner);
    return job;
}

void PendingWork::deliver() {
    if (_jobs.empty()) return;
    const Time start = std::chrono::steady_clock::now();
    const int older = static_cast<int>(_jobs.size());
    auto next = _jobs.begin();
    for (int visited = 0; next != _jobs.end() && visited < older + kMaxFollowUps; ++visited) {
        const Ref<Job> job = *next;
        const Time realLimit = visited < older ? start : start + kFollowUpTime;
        if (!job->finishesBy(Clock::isVirtual() ? job->patience : realLimit)) {
            ++next;
            continue;
        }
        // The report may add jobs, so this one leaves the list only afterwards.
        if (!job->isDisposed()) {
            job->dispose();
            job->report(job->work);
        }
        next = _jobs.erase(next);
    }
}

void PendingWork::finishBackgroundWork() {
    for (const Ref<Job>& job : _jobs) {
        if (job->patience == kUntilDone) job->work.wait();
    }
}

}  // namespace platform
