/*
 * Checks a game in which a path across a grid of tiles is previewed and then walked from memory.
 * The first test examines the generated path for several seeds without starting the game. The
 * others let the preview run out, tap tiles and read the outcome from the number of touchable
 * tiles, the steps taken and the face each tile shows. Their waits are tuned to the preview and to
 * the pause after a mistake, so a change to either timing shows up here.
 */
#include <gtest/gtest.h>

#include <set>

#include "pellor/orbek/game21/Game21Path.h"
#include "tests/support/GameTrial.h"

namespace vorlax {
namespace {

using Face = Obj21Tile::Face;

int offeredTiles(TestApp& app) {
    return static_cast<int>(std::ranges::count_if(app.findAll<Obj21Tile>(), &Obj21Tile::touchable));
}

TEST(Game21, ThePathWalksFromCornerToCornerWithoutCrossingItself) {
    TestApp app;
    // The seed is changed in the app's options before each trial is built, so every round
    // generates its path from another seed.
    for (app.options.seed = 1; app.options.seed <= 4; ++app.options.seed) {
        GameTrial trial(app, "Game21Path", {{"gridRow", 4}, {"gridCol", 5}, {"minMoves", 0}});
        const auto& path = trial.game<Game21Path>().grid().path();
        EXPECT_EQ(std::abs(path.front()->column - path.back()->column), 4);
        EXPECT_EQ(std::abs(path.front()->row - path.back()->row), 3);
        // A shortest path between opposite corners of a 4 by 5 grid makes 3 + 4 = 7 steps and so
        // covers 8 tiles; more than 8 means a detour.
        EXPECT_GT(path.size(), 8u) << "the longest of all the searches is no shortest path";
        // A set drops duplicates, so equal sizes mean that no tile is visited twice.
        EXPECT_EQ(std::set(path.begin(), path.end()).size(), path.size());
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(
                std::abs(path[i]->column - path[i - 1]->column) + std::abs(path[i]->row - path[i - 1]->row),
                1);
    }
}

TEST(Game21, ATileStillLitFromThePreviewIsOfferedOnceItTurnsGrey) {
    TestApp app;
    GameTrial trial(app, "Game21Path", {{"gridRow", 1}, {"gridCol", 2}});
    trial.begin();
    const Obj21Tile& end = *trial.game<Game21Path>().grid().path().back();
    // At 7.8 s the last tile still shows its preview face and nothing can be tapped. By 8.2 s it
    // must be on offer, and on a 1 by 2 grid that single tap wins.
    app.wait(7.8);
    EXPECT_EQ(end.currentFrame(), Face::GoldGreen);
    EXPECT_EQ(offeredTiles(app), 0);
    app.wait(0.4);
    app.tap(end);
    ASSERT_TRUE(trial.play(GameTrial::Player::Nobody, 0.3));
    EXPECT_TRUE(trial.result().won);
}

TEST(Game21, AWrongStepGoesBackToTheStartWithoutANewPreview) {
    TestApp app;
    GameTrial trial(app, "Game21Path");
    trial.begin();
    const Obj21Grid& grid = trial.game<Game21Path>().grid();
    app.wait(20);
    // The third tile of the path is not next to the start, so this tap must change nothing.
    app.tap(*grid.path()[2]);
    EXPECT_EQ(offeredTiles(app), 2) << "a tile that is not offered ignores a tap";
    app.tap(*grid.path()[1]);
    app.wait(0.3);
    EXPECT_EQ(grid.stepsTaken(), 1);

    const auto tiles = app.findAll<Obj21Tile>();
    const Obj21Tile& wrong =
        **std::ranges::find_if(tiles, [](auto* tile) { return tile->touchable && tile->num != 1; });
    app.tap(wrong);
    EXPECT_EQ(grid.stepsTaken(), 0);
    EXPECT_EQ(wrong.currentFrame(), Face::Red);
    app.wait(1.3);
    EXPECT_EQ(offeredTiles(app), 0);
    // The start is on offer again 2.8 s after the mistake, with every other tile grey. The first
    // walk was given 20 s for its preview.
    app.wait(1.5);
    EXPECT_EQ(offeredTiles(app), 2);
    for (const Obj21Tile* tile : tiles)
        EXPECT_EQ(tile->currentFrame(), tile == grid.path().front() ? Face::GoldGreen : Face::Grey);
    EXPECT_TRUE(trial.finish(GameTrial::Player::Bot).won);
}

TEST(Game21, StartsUnaskedOnlyWithItsFlagAndNeverAfterAStop) {
    TestApp app;
    for (const auto& [flag, isStopped, starts] :
         {std::tuple{0, false, false}, {1, false, true}, {1, true, false}}) {
        GameTrial trial(app, "Game21Path", {{"devedov", flag}, {"gridRow", 2}});
        // The stop comes before any frame has run, so the start that the flag would bring about is
        // still ahead.
        if (isStopped) trial.game().stop();
        app.wait(4.1);
        EXPECT_EQ(trial.game().touchable(), starts);
    }
}

}  // namespace
}  // namespace vorlax
