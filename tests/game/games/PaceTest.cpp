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
/// The last is drawn in design points by the screens around the games, at scale factor 1.
constexpr Screen kTablets[] = {{2048, 1536, 264}, {2560, 1600, 320}, {1024, 768, 163}};
constexpr int kSeeds = 3;

/// Where a game's pace ends: at the win itself, or, in a game that only the clock ends, at the moment its
/// score was earned, the score being the time then left in hundredths of a second.
enum class Goal { Win, ScoredMoment };

struct PacedGame {
    std::string_view className;
    int difficultyID;
    Goal goal = Goal::Win;
};

double secondsToGoal(const GameResult& result, Goal goal) {
    return goal == Goal::Win ? result.seconds : result.seconds - result.score / 100.0;
}

Pace paceOn(const Screen& screen, const PacedGame& game) {
    const auto [className, difficultyID, goal] = game;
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
        if (!result.won || !result.firstTouch)
            throw std::runtime_error(concat("seed ", seed, " was not won"));
        pace.untilFirstTouch += *result.firstTouch / kSeeds;
        pace.toWin += (secondsToGoal(result, goal) - *result.firstTouch) / kSeeds;
    }
    return pace;
}

/// The games whose lengths, speeds and times were once counted in pixels, which made them play differently on
/// a larger screen.
class SamePace : public testing::TestWithParam<PacedGame> {};

TEST_P(SamePace, OnTheDesignScreenAndOnTablets) {
    const Pace design = paceOn(kDesign, GetParam());
    for (const Screen& tablet : kTablets) {
        SCOPED_TRACE(concat(tablet.width, "x", tablet.height));
        const Pace onTablet = paceOn(tablet, GetParam());
        EXPECT_NEAR(onTablet.untilFirstTouch, design.untilFirstTouch, 0.1 * design.untilFirstTouch);
        EXPECT_NEAR(onTablet.toWin, design.toWin, 0.1 * design.toWin);
    }
}

// One line a game, at the difficulty that shows its pace best. For two kinds of game only the wait for the
// first touch tells here, as the clock ends their wins: the spinning cog, whose lamps last light up by
// chance, and air hockey. Their own tests time their balls.
constexpr PacedGame kPacedGames[] = {
    {"Game11Catapult", 2},
    {"Game12SquareThrow", 3, Goal::ScoredMoment},
    {"Game14PushDown", 99, Goal::ScoredMoment},
    {"Game31CogOfDoom", 99},
    {"Game33MathBalls", 99},
    {"Game34TickOrTrick", 99, Goal::ScoredMoment},
    {"Game41CrackTheCode", 99},
    {"Game51AirHockey", 99},
    {"Game52AirHockey", 99},
    {"Game53AirHockey", 99},
    {"Game54AirHockey", 99},
    {"Game61CoinPush", 99},
    {"Game63TickCount", 99},
    {"Game64Fly", 1},
};

INSTANTIATE_TEST_SUITE_P(Rescaled, SamePace, testing::ValuesIn(kPacedGames), [](const auto& info) {
    return concat(info.param.className, "_", info.param.difficultyID);
});

}  // namespace
}  // namespace vorlax
