/*
 * Checks how a score turns into stars, saved bests and opened locks, and how stored progress meets
 * a changed games file. Scores go in through GameManager::submitGameScore() and records are looked
 * up again after a restart, which brings back just what had been saved. Where a test brings a
 * Package, its XML decides the thresholds and locks, so the expected numbers follow from the text
 * written there.
 */
#include <cmath>
#include "managers/BugsManager.h"
#include "tests/game/content/ContentApp.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

TEST(Catalogue, StarsAreTheHighestThresholdReached) {
    // The result is the position of the last threshold reached, not the number of those reached: 5
    // misses 900 but meets the third entry of 900,x,5 and earns 3. An entry that is no number is
    // not reached, so 1,x gives the same score a single star.
    const std::tuple<const char*, int, int> cases[] = {
        {"0001,2500,4000", 0, 0},
        {"0001,2500,4000", 2499, 1},
        {"0001,2500,4000", 2500, 2},
        {"0001,2500,4000", 4000, 3},
        {"900,x,5", 5, 3},
        {"1,x", 5, 1},
        {"", 0, 1},
    };
    for (const auto& [thresholds, score, stars] : cases)
        EXPECT_EQ(GameDO({.starScores = thresholds}).starsFor(score), stars) << thresholds << " " << score;
}

TEST(Catalogue, OnlyAHigherScoreIsANewBestAndEveryBestIsSaved) {
    ContentApp app;
    const auto progress = [] {
        const Ref<GameDO> hard = game(1, 3);
        return std::tuple(hard->highScore(), hard->noStars(), hard->prevScore(), hard->prevStars());
    };
    EXPECT_EQ(BugsManager::collected(), 0);
    // Any first play is a new best, even a negative one, but it is kept as 0 points.
    EXPECT_TRUE(GameManager::submitGameScore(game(1, 3), -5));
    EXPECT_THAT(progress(), FieldsAre(0, 0, 0, 0));
    EXPECT_EQ(BugsManager::collected(), 1);
    EXPECT_TRUE(GameManager::submitGameScore(game(1, 3), 2500));
    EXPECT_FALSE(GameManager::submitGameScore(game(1, 3), 2500));
    EXPECT_FALSE(GameManager::submitGameScore(game(1, 3), 10));
    // The latest play is kept beside the best: 10 points with 1 star, next to 2500 with 2.
    EXPECT_THAT(progress(), FieldsAre(2500, 2, 10, 1));
    EXPECT_FALSE(GameManager::submitGameScore(GameManager::finalGameDO(), 10));

    // Hard unlocks nothing, so nothing but the score itself has asked for a flush.
    app.restart();
    // The weaker play of 10 was never flushed, so the previous score read back is 2500.
    EXPECT_THAT(progress(), FieldsAre(2500, 2, 2500, 2));
    EXPECT_EQ(GameManager::getWorld(1)->starCount(), 2);
    EXPECT_EQ(GameManager::getWorld(1)->maxStars(), 36);
}

TEST(Catalogue, EachDifficultyAsksOneStarMoreToOpenTheNext) {
    const Package package;
    package.write("xml/games.xml", R"(<xml><games>
        <game id="1"><difficulty id="1" starScores="1,2,3"/><difficulty id="1016" tv="1" locked="1"/>
            <more><difficulty id="2" locked="1" starScores="1,2,3"/></more>
            <difficulty id="3" locked="1" starScores="1,2,3"/><difficulty id="99" locked="1"/></game>
        <game id="2" locked="1"><v name="a" val="1"/><v name="b" val="x"/><v name="a" val="2.5"/></game>
        </games></xml>)");
    ContentApp app(package);
    // With thresholds 1,2,3 a score of 1 to 3 equals its stars, so each lock is tried one star
    // short and then with just enough: difficulty 2 leaves 3 locked at 1 star and opens it at 2.
    for (const auto& [difficulty, next] : {std::pair(1, 2), {2, 3}, {3, 99}}) {
        GameManager::submitGameScore(game(1, difficulty), difficulty - 1);
        EXPECT_TRUE(game(1, next)->locked());
        GameManager::submitGameScore(game(1, difficulty), difficulty);
        EXPECT_FALSE(game(1, next)->locked());
    }
    GameManager::submitGameScore(game(2, 0), 0);

    app.restart();
    EXPECT_FALSE(game(1, 99)->locked());
    EXPECT_FALSE(game(2, 0)->locked());
    // Of two settings with the same name the later one holds, so a is 2.5 and not 1. A value that
    // is no number becomes NaN instead of being dropped.
    EXPECT_THAT(game(2, 0)->settings(), ElementsAre(Pair("a", 2.5), Pair("b", IsNan())));
    // The plain lookup passes over a difficulty marked tv; it is found once the third argument is
    // false.
    EXPECT_FALSE(game(1, 1016));
    EXPECT_TRUE(GameManager::getGameByIdAndDifficulty(1, 1016, false)->locked());
    EXPECT_THAT(GameManager::getWorld(1)->getGameIDs(), ElementsAre(1, 2));
    EXPECT_FALSE(GameManager::finalGameDO());
}

TEST(Catalogue, FollowsAChangedFileAndKeepsTheBestsThatStillHaveAGame) {
    const Package package;
    ContentApp app(package);
    GameManager::submitGameScore(game(1, 1), 2500);
    GameManager::submitGameScore(game(2, 1), 2500);
    // Opened by hand with no score behind it, so this lock is expected to close again on restart,
    // unlike that of difficulty 2, which was earned.
    game(1, 3)->setLocked(false);
    GameManager::submitGameScore(game(1, 1), 0);
    package.edit("xml/games.xml", "name=\"Ror Evududa\"", "name=\"Renamed\"");
    package.edit("xml/games.xml", "0001,2500,4000", "7000,8000,9000");
    package.edit("xml/settings.xml", "1,2,3,4", "4,1,77");

    app.restart();
    // The list in the file decides both membership and order: 4 now comes before 1, game 2 is gone
    // despite its saved best, and 77 is dropped because no such game exists.
    EXPECT_THAT(GameManager::getWorld(1)->getGameIDs(), ElementsAre(4, 1));
    EXPECT_EQ(game(1, 1)->name(), "Renamed");
    EXPECT_EQ(game(1, 1)->noStars(), 2) << "the thresholds under which it was earned apply";
    EXPECT_FALSE(game(1, 2)->locked());
    EXPECT_TRUE(game(1, 3)->locked());
}

}  // namespace
}  // namespace vorlax
