/*
 * Keeps one list of steps, run from its back to its front and emptied on the way.
 */
#include "platform/core/Shutdown.h"

#include <vector>

#include "platform/core/Object.h"

namespace platform {
namespace {

std::vector<std::function<void()>> steps;

}  // namespace

void atShutdown(std::function<void()> step) {
    steps.push_back(std::move(step));
}

void atLastShutdown(std::function<void()> step) {
    // The front runs last, so of two such steps the one registered later runs after the other.
    steps.insert(steps.begin(), std::move(step));
}

void runShutdownSteps() {
    while (!steps.empty()) {
        // Taken off the list first, so that a step may itself register another.
        const auto step = std::move(steps.back());
        steps.pop_back();
        step();
    }
    Object::collect();
}

}  // namespace platform
