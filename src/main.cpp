/*
 * Starts the program: it reads the options, opens the window host, starts the application and runs
 * until the host returns an exit code.
 */
#include <random>

#include "Application.h"
#include "platform/core/Log.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/WindowHost.h"

using namespace vorlax;

int main(int argc, char** argv) try {
    RuntimeConfig config = Application::defaultConfig();
    config.seed = std::random_device()();
    bool fullscreen = false;

    CommandLine commandLine("vorlax", "The Levels of Vorlax. The mouse is your finger, and Escape leaves.");
    commandLine.addRuntimeOptions(config);
    commandLine.addFlag("--fullscreen", fullscreen, "Fill the screen");
    // Parsing fills `config` and `fullscreen`, so it has to come before the host is built from
    // them.
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    WindowHost host(config, "Vorlax", fullscreen);
    Application::install();
    Application::start();
    return host.run();
} catch (const std::exception& error) {
    logError("vorlax: ", error.what());
    return 1;
}
