/*
 * Plays mini-games on the virtual clock and prints a Markdown table with a row for each class and
 * difficulty, or saves pictures of play instead. One `TestApp` serves the whole run, and the
 * helpers steer it by changing its `options` and `aroundFrame`. Each row needs the same seeds
 * played twice, by the bot and by nobody, and with `--time` one more game for the frame times.
 */
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Application.h"
#include "platform/runtime/CommandLine.h"
#include "tests/driver/FrameTimes.h"
#include "tests/support/GameTrial.h"

using namespace vorlax;

namespace {

// Returns the won games only, from the lowest score to the highest. `report` relies on that order,
// and gets the losses by subtracting from `seeds`.
std::vector<GameResult> playSeeds(TestApp& app, const GameDO& difficulty, GameTrial::Player player,
                                  std::uint64_t seeds) {
    std::vector<GameResult> wins;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        // Set before the trial is made, because `TestRuntime` reads the seed only when it opens a
        // runtime.
        app.options.seed = seed;
        GameTrial trial(app, difficulty);
        trial.begin();
        if (const GameResult result = trial.finish(player); result.won) wins.push_back(result);
    }
    std::ranges::sort(wins, {}, &GameResult::score);
    return wins;
}

/// One game by the bot with all the drawing code running.
nlohmann::ordered_json timeFrames(TestApp& app, const GameDO& difficulty) {
    GameTrial trial(app, difficulty);
    FrameTimes times;
    trial.begin();
    // Switched on only after `begin`, so that the start of the game is neither drawn nor measured.
    app.options.frameMode = GpuContext::FrameMode::Dry;
    // These frames upload the game's textures; they belong to the change of screen.
    app.frames(2);
    // What the bot spends on thinking is a player's time, not the game's.
    app.aroundFrame = [&](const auto& runFrame) {
        // `thinkingMs` is a running total, so the difference across the frame is what this frame
        // spent: from 40 to 43 leaves out 3 ms.
        const double thinking = trial.bots().thinkingMs();
        times.measure(runFrame);
        times.leaveOut(trial.bots().thinkingMs() - thinking);
    };
    trial.finish(GameTrial::Player::Bot);
    // The hook refers to the local `trial` and `times`, so it must be removed before they go. The
    // frame mode is put back for the untimed games that follow.
    app.aroundFrame = nullptr;
    app.options.frameMode = GpuContext::FrameMode::Skip;
    return times.takeSummary();
}

void takeShots(TestApp& app, const GameDO& difficulty, const std::string& folder) {
    GameTrial trial(app, difficulty);
    trial.begin();
    // Asks for play with 1.7, 3.4, 5.1 and 6.8 in turn. Once `play` returns true the loop ends
    // without a picture for that turn, so there may be fewer than four.
    for (int shot = 1; shot <= 4 && !trial.play(GameTrial::Player::Bot, 1.7 * shot); ++shot) {
        app.shot(
            concat(folder, "/", difficulty.initClass(), "-", difficulty.difficultyID(), "-", shot, ".png"));
    }
}

void report(TestApp& app, const GameDO& difficulty, std::uint64_t seeds, bool timed) {
    const auto wins = playSeeds(app, difficulty, GameTrial::Player::Bot, seeds);
    const auto idleWins = playSeeds(app, difficulty, GameTrial::Player::Nobody, seeds);
    // The fourth column counts games lost when nobody plays: 10 seeds with 2 such wins show 8.
    std::string row = concat("| ", difficulty.initClass(), " | ", difficulty.difficultyID(), " | ",
                             wins.size(), " | ", seeds - idleWins.size(), " | ");
    if (!wins.empty()) {
        // The wins are sorted, so the ends are the lowest and best scores. With an even number the
        // median is the upper of the middle two: of 4 wins, the third.
        row += concat(wins.front().score, " / ", wins[wins.size() / 2].score, " / ", wins.back().score, " | ",
                      difficulty.starsFor(wins.back().score), " | ");
    } else {
        // Two dashes stand for the scores and the stars, so the row keeps its number of columns.
        row += "- | - | ";
    }
    if (timed) {
        const auto times = timeFrames(app, difficulty);
        row += concat(times["p99"].get<double>(), " / ", times["max"].get<double>(), " |");
    }
    std::puts(row.c_str());
    // Shows each row as soon as it is ready, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    RuntimeConfig config = Application::defaultConfig();
    std::string classPart, only, shots;
    std::uint64_t seeds = 10;
    bool timed = false;
    CommandLine commandLine("vorlax-trial",
                            "Plays mini-games with and without their bots and prints a table.");
    commandLine.addRuntimeOptions(config);
    commandLine.addOption("--seeds", seeds, "Games of each kind (default 10)");
    commandLine.addOption("--difficulty", only, "Only this difficulty id");
    commandLine.addOption("--shots", shots, "Saves pictures of play in this folder instead");
    commandLine.addFlag("--time", timed, "Also measures the frames of one game");
    commandLine.addOption("class", classPart, "Only classes whose name contains this");
    // A status means that the program should end now, before any application is opened.
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    TestApp app({.width = config.device.width,
                 .height = config.device.height,
                 .dpi = config.device.dpi,
                 .appFolder = config.applicationFolder,
                 .captureLog = false});
    if (timed) app.host().openContext();
    if (shots.empty()) {
        std::printf(
            "| game | difficulty | bot wins | untouched losses | lowest / median / best score | best stars "
            "|%s\n",
            timed ? " frame ms p99 / max |" : "");
    }
    for (const auto& difficulty : GameTrial::allDifficulties(app)) {
        // An empty `classPart` is found in every name, so leaving the argument out plays all
        // classes.
        if (difficulty->initClass().find(classPart) == std::string::npos) continue;
        if (!only.empty() && difficulty->difficultyID() != toNumber(only)) continue;
        shots.empty() ? report(app, *difficulty, seeds, timed) : takeShots(app, *difficulty, shots);
    }
} catch (const std::exception& error) {
    logError("vorlax-trial: ", error.what());
    return 1;
}
