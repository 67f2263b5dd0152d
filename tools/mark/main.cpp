/*
 * Reads the command line, hands the work to `mark::embed` or `mark::detect`, and turns the outcome
 * into an exit status. A standard exception that leaves `run` ends in `main` as one line on the
 * error output, so the commands can simply throw.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "tools/mark/Commands.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int fail(const char* message, int status) {
    std::cerr << "vorlax-mark: " << message << '\n';
    return status;
}

int run(int argc, char** argv) {
    // The default is found from where the executable lies, not from the working directory.
    std::string appFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/vorlax";
    std::string source;
    std::string target;
    std::int64_t contentId = 0;
    double start = 0;

    CLI::App app(
        "The broadcast side of the audio watermark. It takes mono or stereo PCM WAV at 44.1 or 48 kHz.");
    // Exactly one subcommand has to be given. The fallthrough lets `--app` stand after its name
    // too.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--app", appFolder, "The application folder, for the keys and the timelines")
        ->type_name("DIR");

    CLI::App* embed = app.add_subcommand("embed", "Mark a recording");
    embed->add_option("IN.wav", source, "The programme's sound")->required();
    embed->add_option("OUT.wav", target, "The same with the mark")->required();
    embed->add_option("--content", contentId, "The content id, 0 to 255")->type_name("ID")->required();
    embed->add_option("--start", start, "The programme time of the first sample (default 0)")
        ->type_name("SECONDS");

    CLI::App* detect =
        app.add_subcommand("detect", "Play a recording to the game's detector and print its events");
    detect->add_option("IN.wav", source, "What the microphone hears")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception derived from `ParseError`, so this handler
        // must come before the general one.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error.what(), kUsageError);
    }

    if (*embed) mark::embed(appFolder, source, target, contentId, start);
    if (*detect) mark::detect(appFolder, source, std::cout);
    // Without the flush, output lost to a full disk or the like could still end with status 0.
    return std::cout.flush() ? 0 : fail("cannot write the output", kFailure);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        return fail(error.what(), kFailure);
    }
}
