#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"

namespace platform {

/// What slow work gave: its value, or why there is none.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;
};

/// Runs `work` on another thread, then `done` between frames with the message of what `work` threw, if it
/// did. `done` never runs once the owner has ended or the returned handle is disposed. The virtual clock
/// waits for work under way and reports it in the order started. `work` must not touch any `Object`.
Ref<Object> runInBackground(Owner owner, std::function<void()> work,
                            std::function<void(const std::optional<std::string>& error)> done);

/// The same for work that gives a value.
template <class T>
Ref<Object> computeInBackground(Owner owner, std::function<T()> work, std::function<void(Outcome<T>)> done) {
    auto value = std::make_shared<std::optional<T>>();
    return runInBackground(
        owner, [value, work = std::move(work)] { *value = work(); },
        [value, done = std::move(done)](const std::optional<std::string>& error) {
            done({std::move(*value), error.value_or("")});
        });
}

}  // namespace platform
