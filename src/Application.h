#pragma once

#include "platform/runtime/Runtime.h"

namespace vorlax {
using namespace platform;

/// Ties the game to a runtime, whether that has a window or not.
struct Application {
    /// The game as installed, on the default stage, with the player's own storage folder.
    static RuntimeConfig defaultConfig();

    /// Registers the font and the native extensions with the open runtime.
    static void install();
    /// Puts the document class on the stage. The runtime's frames do the rest, and its closing undoes it all.
    static void start();
};

}  // namespace vorlax
