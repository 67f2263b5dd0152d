/*
 * Plays the games named in the packaged game list from start to end, one set of test cases for
 * each class name. A GameTrial runs one game in a TestApp, with a bot, with nobody or with random
 * touches, and the tests look at who won, at the errors reported and at the live object counts.
 * The seed goes into the app's options before a trial is built, and a trial ends its game's life
 * when it leaves its scope.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <set>

#include "platform/core/LiveCounts.h"
#include "tests/support/GameTrial.h"
#include "tests/support/Monkey.h"

namespace vorlax {
namespace {

using Player = GameTrial::Player;

// The set names a class once even if several game entries share it, because gtest wants parameter
// names to be unique.
std::vector<std::string> packagedClasses() {
    pugi::xml_document games;
    games.load_file(VORLAX_SOURCE_DIR "/data/xml/games.xml");
    std::set<std::string> names;
    for (const auto& game : games.select_nodes("//game"))
        names.insert(game.node().attribute("initClass").value());
    return {names.begin(), names.end()};
}

class EveryGame : public testing::TestWithParam<std::string> {
protected:
    /// Easy first, and only one of those that have the same values.
    std::vector<Ref<GameDO>> difficulties(TestApp& app) {
        std::vector<Ref<GameDO>> found;
        std::set<GameSettings> seen;
        for (const auto& difficulty : GameTrial::allDifficulties(app)) {
            // The class is compared first, so another game's difficulty with equal settings never
            // enters the set and cannot crowd out one of this game's.
            if (difficulty->initClass() == GetParam() && seen.insert(difficulty->settings()).second)
                found.push_back(difficulty);
        }
        return found;
    }

    /// Chance has a part in most games, so one seed of two will do. `vorlax-trial` gives the full figures.
    static bool endsAs(bool won, TestApp& app, const GameDO& difficulty, Player player) {
        // Seed 2 is played only if seed 1 ended the other way.
        for (const int seed : {1, 2}) {
            app.options.seed = seed;
            GameTrial trial(app, difficulty);
            trial.begin();
            const GameResult result = trial.finish(player);
            if (result.won == won) return true;
        }
        return false;
    }

    void expectEasyAndHardestPlayAlike(TestApp& app) {
        const auto all = difficulties(app);
        // Needs at least one difficulty. With exactly one, front and back are the same and it is
        // played twice.
        for (const auto& difficulty : {all.front(), all.back()}) {
            SCOPED_TRACE(difficulty->difficultyID());
            EXPECT_TRUE(endsAs(true, app, *difficulty, Player::Bot));
            EXPECT_TRUE(endsAs(false, app, *difficulty, Player::Nobody));
        }
    }

    static LiveCounts settledCounts(TestApp& app) {
        app.frames(2);
        return liveCounts;
    }
};

TEST_P(EveryGame, IsWonByItsBotAndLostUntouched) {
    TestApp app;
    for (const auto& difficulty : difficulties(app)) {
        SCOPED_TRACE(difficulty->difficultyID());
        EXPECT_TRUE(endsAs(true, app, *difficulty, Player::Bot));
        EXPECT_TRUE(endsAs(false, app, *difficulty, Player::Nobody));
    }
    EXPECT_THAT(app.errors(), testing::IsEmpty());
}

TEST_P(EveryGame, EasyIsWonOnOtherScreens) {
    for (const auto& [width, height] : {std::pair{480, 320}, {1024, 768}, {1920, 1080}}) {
        TestApp app({.width = width, .height = height});
        EXPECT_TRUE(endsAs(true, app, *difficulties(app).front(), Player::Bot)) << width;
    }
}

TEST_P(EveryGame, EasyAndHardestPlayAlikeOnATablet) {
    TestApp app({.width = 2048, .height = 1536, .dpi = 264});
    expectEasyAndHardestPlayAlike(app);
}

// At exactly 163 dpi the screens around the games keep their scale factor at 1, however large the stage.
TEST_P(EveryGame, EasyAndHardestPlayAlikeOnATabletOfTheDesignDensity) {
    TestApp app({.width = 1024, .height = 768, .dpi = 163});
    expectEasyAndHardestPlayAlike(app);
}

TEST_P(EveryGame, LeavesNothingBehindUnderEitherHost) {
    TestApp app;
    const Ref<GameDO> hardest = difficulties(app).back();
    {
        // Whatever a first game loads and keeps would look like a leak, so one full game is played
        // before the counts are taken.
        GameTrial warmUp(app, *hardest);
        warmUp.begin();
        warmUp.finish(Player::Bot);
    }
    app.wait(5);
    const LiveCounts before = settledCounts(app);
    {
        SCOPED_TRACE("built long before it starts, and stopped twice");
        GameTrial trial(app, *hardest);
        // Keeps the game in place after it ends, so that stop() and purge() can be called by hand
        // below.
        trial.disposeOnCompletion = false;
        app.wait(60);
        trial.begin();
        trial.finish(Player::Bot);
        app.wait(2);
        trial.game().stop();
        app.wait(4);
        trial.game().purge();
    }
    EXPECT_EQ(settledCounts(app), before);

    Monkey monkey(app, 1);
    // The trial leaves its scope in the middle of play, after the bot and then the monkey have had
    // this long. At 0.0 that is right after begin().
    for (const double seconds : {0.0, 0.4, 3.3, 9.1}) {
        SCOPED_TRACE(seconds);
        {
            GameTrial trial(app, *hardest);
            trial.begin();
            trial.play(Player::Bot, seconds);
            monkey.play(seconds);
        }
        EXPECT_EQ(settledCounts(app), before);
    }
}

TEST_P(EveryGame, SurvivesAbsurdValues) {
    TestApp app({.width = 480, .height = 320});
    const Ref<GameDO> easy = difficulties(app).front();
    // NAN is a float, and the list needs one element type, hence the conversion.
    for (const double absurd : {double{NAN}, -3.0, 0.0, 1e12}) {
        // The first case makes all values absurd at once, and each later one spoils a single
        // setting. A game with 5 settings gives 6 cases for each absurd value.
        std::vector<GameSettings> cases{easy->settings()};
        for (auto& [name, value] : cases.front()) value = absurd;
        for (const auto& [name, value] : easy->settings())
            cases.emplace_back(easy->settings())[name] = absurd;
        for (const GameSettings& settings : cases) {
            GameTrial trial(app, *easy, settings);
            trial.begin();
            trial.play(Player::Bot, 4);
            // Absurd settings may leave a game without an end of its own, so the clock is made to
            // run out by hand.
            trial.game().timeUp();
            EXPECT_TRUE(trial.isOver()) << absurd;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packaged, EveryGame, testing::ValuesIn(packagedClasses()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vorlax
