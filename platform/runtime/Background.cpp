#include "platform/runtime/Background.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/detail/PendingWork.h"

namespace platform {
namespace {

std::optional<std::string> errorOf(const std::shared_future<void>& work) {
    try {
        work.get();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

Ref<Object> runInBackground(Owner owner, std::function<void()> work,
                            std::function<void(const std::optional<std::string>& error)> done) {
    PendingWork& pending = Runtime::current().pendingWork();
    return pending.add(std::async(std::launch::async, std::move(work)), PendingWork::kUntilDone, owner,
                       [done = std::move(done)](const auto& finished) { done(errorOf(finished)); });
}

}  // namespace platform
