#include <gmock/gmock.h>

#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

/// How long a game keeps the player waiting, and how long its bot then takes to win, over a few seeds.
struct Pace {
    double untilFirstTouch = 0;
    double toWin = 0;
};

struct Screen {
    int width;
    int height;
    double dpi;
};

constexpr Screen kDesign{480, 320, 163};
constexpr Screen kTablets[] = {{2048, 1536, 264}, {2560, 1600, 320}};
constexpr int kSeeds = 3;

Pace paceOn(const Screen& screen, std::string_view className, int difficultyID) {
    TestApp app({.width = screen.width, .height = screen.height, .dpi = screen.dpi});
    Ref<GameDO> difficulty;
    for (const auto& each : GameTrial::allDifficulties(app)) {
        if (each->initClass() == className && each->difficultyID() == difficultyID) difficulty = each;
    }
    if (!difficulty) throw std::runtime_error(concat("no difficulty ", difficultyID, " of ", className));
    Pace pace;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        app.options.seed = seed;
        GameTrial trial(app, *difficulty);
        trial.begin();
        const GameResult result = trial.finish(GameTrial::Player::Bot);
        if (!result.won || !result.firstTouch) throw std::runtime_error(concat("seed ", seed, " was not won"));
        pace.untilFirstTouch += *result.firstTouch / kSeeds;
        pace.toWin += (result.seconds - *result.firstTouch) / kSeeds;
    }
    return pace;
}

struct PacedGame {
    std::string_view className;
    int difficultyID;
};

/// The games whose lengths, speeds and times were once counted in pixels, which made them play differently on
/// a larger screen.
class SamePace : public testing::TestWithParam<PacedGame> {};

TEST_P(SamePace, OnTheDesignScreenAndOnTablets) {
    const auto [className, difficultyID] = GetParam();
    const Pace design = paceOn(kDesign, className, difficultyID);
    for (const Screen& tablet : kTablets) {
        SCOPED_TRACE(concat(tablet.width, "x", tablet.height));
        const Pace onTablet = paceOn(tablet, className, difficultyID);
        EXPECT_NEAR(onTablet.untilFirstTouch, design.untilFirstTouch, 0.1 * design.untilFirstTouch);
        EXPECT_NEAR(onTablet.toWin, design.toWin, 0.1 * design.toWin);
    }
}

// One line a game, at the difficulty that shows its pace best.
constexpr PacedGame kPacedGames[] = {
    {"Game64Fly", 1},
    {"Game51AirHockey", 99},
    {"Game52AirHockey", 99},
    {"Game53AirHockey", 99},
    {"Game54AirHockey", 99},
};

INSTANTIATE_TEST_SUITE_P(Rescaled, SamePace, testing::ValuesIn(kPacedGames), [](const auto& info) {
    return concat(info.param.className, "_", info.param.difficultyID);
});

}  // namespace
}  // namespace vorlax
