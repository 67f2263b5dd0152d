/*
 * Checks the world screen's strips of tiles: how many there are, whether the last can be scrolled
 * into view, what a locked tile answers and where its lights sit. openStrips() opens a world and
 * lets it settle before a tile is touched or measured. The last test needs no app, since it calls
 * the naming functions of GameSelector directly.
 */
#include "components/GameSelectorStrip.h"
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

class WorldScreenTest : public ArcadeTest {
protected:
    void openStrips(int worldID) {
        open<Arcade_WorldState>(worldID);
        app.wait(2.5);
    }

    /// Scrolls the list under that place to its end.
    void scrollDown(Point at) {
        // Eight drags of 120 pixels each go far enough for these lists, and the wait after them
        // lets the list come to rest before anything is measured.
        for (int i = 0; i < 8; ++i) app.drag(at, at - Point{0, 120});
        app.wait(2);
    }
};

TEST_F(WorldScreenTest, EveryArcadeDifficultyHasATileAndTheLastIsInReach) {
    for (const auto& world : GameManager::worlds()) {
        SCOPED_TRACE(concat("world ", world->id));
        openStrips(world->id);
        const auto tiles = app.findAll<GameSelector>();
        // Each tile stands for one difficulty with up to three stars, so a world of 36 stars must
        // show 12 tiles.
        ASSERT_EQ(std::ssize(tiles) * GameDO::kMaxStars, world->maxStars());
        // The full height is taken before the scroll. Afterwards the visible part must match it
        // within a pixel, which means that the tile is no longer cut off. The drag starts at the
        // tile's own x, so it moves that tile's strip.
        const Rectangle last = tiles.back()->getBounds(nullptr);
        scrollDown({last.centre().x, 200});
        EXPECT_NEAR(showingBounds(*tiles.back()).height, last.height, 1);
        EXPECT_EQ(app.screen(), "Arcade_WorldState") << "a scroll was taken for a tap";
    }
    // The last world of the loop is still open here, and its first strip must stand in the middle
    // of the screen.
    const GameSelectorStrip& strip = *app.find<GameSelectorStrip>();
    EXPECT_NEAR(strip.bounds().centre().x, kMiddle.x, 1);
}

TEST_F(WorldScreenTest, AGameWithoutAnArcadeDifficultyGetsNoStrip) {
    // Game 2 keeps just the difficulties marked tv(). They are removed before the screen opens,
    // because the strips are built from this list.
    std::erase_if(GameManager::getWorld(1)->games,
                  [](const auto& each) { return each->id() == 2 && !each->tv(); });
    openStrips(1);
    EXPECT_EQ(app.findAll<GameSelectorStrip>().size(), 3U);
    EXPECT_FALSE(app.hasText("Voviru Dudu"));
}

TEST_F(WorldScreenTest, ALockedTileSaysWhatIsMissing) {
    for (const auto& [difficulty, refusal] :
         {std::pair{GameDO::kMedium, "one light"}, {GameDO::kHard, "two lights"}}) {
        // Opening the screen anew gives each round an unscrolled list and clears the refusal of
        // the round before.
        openStrips(1);
        GameSelector& tile = tileOf(1, difficulty);
        if (difficulty == GameDO::kHard) scrollDown({tile.getBounds(nullptr).centre().x, 200});
        app.tap(tile);
        EXPECT_TRUE(app.untilText(refusal, 2));
        // A refused tap must not leave a game chosen.
        EXPECT_FALSE(G::currentGame);
    }
}

TEST_F(WorldScreenTest, TheLightsSitInTheSlotsOfTheTile) {
    const Ref<GameDO> easy = game(1, GameDO::kEasy);
    // A score of 6000 earns all three stars, and it has to be in before the screen opens for the
    // tile to show three lights.
    GameManager::submitGameScore(easy, 6000);
    ASSERT_EQ(easy->noStars(), GameDO::kMaxStars);
    openStrips(1);
    std::vector<const DisplayObject*> lights;
    for (const DisplayObject* node : nodesBelow(tileOf(1, GameDO::kEasy)))
        if (node->name == "light") lights.push_back(node);
    ASSERT_EQ(lights.size(), 3U);
    // The middle slot of the tile's art lies two pixels lower than the outer two.
    const double width = lights[0]->width();
    EXPECT_EQ(lights[1]->x - lights[0]->x, width + 9);
    EXPECT_EQ(lights[2]->x - lights[1]->x, width + 8);
    EXPECT_EQ(lights[1]->y - lights[0]->y, 2);
    EXPECT_EQ(lights[2]->y, lights[0]->y);
}

TEST(GameSelectorTest, NamesDifficultiesAndIcons) {
    for (const auto& [id, name] :
         {std::pair{0, ""}, {1, "Easy"}, {2, "Medium"}, {3, "Hard"}, {1017, "Hard"}, {99, "Extreme"}})
        EXPECT_EQ(GameSelector::difficultyName(id), name);
    // In world 7 the icon number is what follows the leading 70 of the id, so 7010 gives 10. World
    // 6 uses the id as it is, even when it is 70.
    for (const auto& [world, id, icon] :
         {std::tuple{7, 701, 1}, {7, 7010, 10}, {7, 7020, 20}, {6, 20, 20}, {6, 70, 70}})
        EXPECT_EQ(GameSelector::iconName(GameDO({.worldID = world, .id = id})),
                  concat("gameIcon", icon, ".png"));
}

}  // namespace
}  // namespace vorlax
