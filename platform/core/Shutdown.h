#pragma once

#include <functional>

namespace platform {

/// Registers the undoing of some static state. The runtime runs the steps, newest first, when it closes,
/// so that the application can be started again in the same process.
void atShutdown(std::function<void()> step);

/// The same for a service that any other step may still use: it runs after all of those.
void atLastShutdown(std::function<void()> step);

/// Runs and forgets the registered steps, then frees what they let go of.
void runShutdownSteps();

}  // namespace platform
