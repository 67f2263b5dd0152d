/*
 * Builds a driver from the command line and lets it play a script from a file or from standard
 * input. Options are written over the application's default configuration, the input files are
 * checked, and only then is the driver made, with its output on standard output. The exit status
 * is the application's own, or 1 after an exception.
 */
#include <fstream>
#include <iostream>

#include "Application.h"
#include "platform/core/Log.h"
#include "platform/runtime/CommandLine.h"
#include "platform/sound/Wav.h"
#include "tests/driver/Driver.h"

using namespace vorlax;

// The `try` spans the whole body, so by the time the handler logs the error, the driver and the
// other locals have been destroyed.
int main(int argc, char** argv) try {
    RuntimeConfig config = Application::defaultConfig();
    // Without --storage a script gets a folder of its own, never the player's.
    config.storageFolder.clear();
    std::string mic;
    std::string scriptPath;

    CommandLine commandLine(
        "vorlax-drive", "Plays Vorlax from a script, on a virtual clock and without a window. Commands:\n" +
                            Driver::describeCommands());
    commandLine.addRuntimeOptions(config);
    commandLine.addOption("--seed", config.seed, "Seed of the game's random source (default 1)");
    commandLine.addOption("--mic", mic, "A WAV file for the microphone to hear");
    commandLine.addOption("--system", config.device.system, "The operating system's description");
    commandLine.addOption("script", scriptPath, "One command a line (default: standard input)");
    // A status from the parser ends the program here, before any application is built.
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    std::ifstream file(scriptPath);
    // The folder needs its own check, since on some platforms a folder opens as a stream without
    // an error. Without a path the stream has failed to open, which does not matter because
    // `std::cin` is used instead.
    if (!scriptPath.empty() && (!file || isFolder(scriptPath)))
        throw std::runtime_error("cannot read " + scriptPath);
    // The game would take a bad recording for a missing microphone, and play on.
    if (!mic.empty()) WavReader{mic};

    Driver driver({.width = config.device.width,
                   .height = config.device.height,
                   .dpi = config.device.dpi,
                   .seed = config.seed,
                   .storage = config.storageFolder,
                   .appFolder = config.applicationFolder,
                   .system = config.device.system,
                   .mic = mic,
                   .frameMode = GpuContext::FrameMode::Dry,
                   .captureLog = false},
                  std::cout);
    return driver.run(scriptPath.empty() ? std::cin : file);
} catch (const std::exception& error) {
    logError("vorlax-drive: ", error.what());
    return 1;
}
