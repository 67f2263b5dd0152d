/*
 * Checks the achievements bar that lies over the world carousel: its counters, the looks of its
 * episode cards, and how it opens, scrolls and shuts. Episode data is set in EpisodeManager before
 * showBar() opens the screen, and the tests then read drawn texts and node counts.
 */
#include "components/EpisodeButton.h"
#include "components/EpisodeTickHolder.h"
#include "components/EpisodesInfoBar.h"
#include "gpuStates/arcade/Arcade_WorldCarousel.h"
#include "managers/EpisodeManager.h"
#include "tests/game/arcade/ArcadeTest.h"

namespace vorlax {
namespace {

using testing::ElementsAre;

class AchievementsTest : public ArcadeTest {
protected:
    void showBar() {
        open<Arcade_WorldCarousel>();
        app.wait(1.3);
    }

    static std::vector<std::string> textsOf(DisplayObject& root) {
        std::vector<std::string> texts;
        for (const DisplayObject* node : nodesBelow(root)) {
            for (const DrawnText& drawn : node->ownTexts()) texts.push_back(drawn.text);
        }
        return texts;
    }
};

TEST_F(AchievementsTest, ShowsTheCountersAndTheThreeLooksOfACard) {
    constexpr double kHourMs = 3600e3;
    auto& episodes = EpisodeManager::episodes();
    episodes[0].ticks = 4;
    // Only this episode is passed on to the score, so the bar says 4 although episode 19 is given
    // six ticks.
    EpisodeManager::updateScore(episodes[0]);
    EpisodeManager::setPowerupCount(2);
    episodes[1].ticks = 0;
    episodes[10].time = Clock::epochMs() + 23.9 * kHourMs;
    // Shown as 3/2/2031, with the third argument first and the hour left out.
    episodes[19].time = Clock::localTimeMs(2031, 2, 3, 16);
    episodes[19].ticks = 6;
    showBar();

    EXPECT_THAT(textsOf(*app.find<EpisodesInfoBar>()),
                ElementsAre("Zudoruzes earned", "4", "Power-ups available", "2"));
    const auto cards = app.findAll<EpisodeButton>();
    ASSERT_EQ(cards.size(), 20U);
    EXPECT_THAT(textsOf(*cards[0]), ElementsAre("EPISODE 1"));
    EXPECT_THAT(textsOf(*cards[10]), ElementsAre("EPISODE", "1"));
    EXPECT_THAT(textsOf(*cards[19]), ElementsAre("EPISODE 10", "3/2/2031"));

    const auto holders = app.findAll<EpisodeTickHolder>();
    // A holder has six children and one more for each tick, so an episode with 0 ticks still has
    // one. Episode 19 has none despite its ticks, as its date lies ahead.
    ASSERT_EQ(holders.size(), 2U);
    EXPECT_EQ(holders[0]->numChildren(), 6 + 4);
    EXPECT_EQ(holders[1]->numChildren(), 6);
    EXPECT_EQ(cards[7]->position() - cards[0]->position(), (Point{348, 108}));
}

TEST_F(AchievementsTest, DragsOpenScrollsToItsLastCardAndTapsShut) {
    showBar();
    EXPECT_FALSE(app.hasText("Series 1"));
    app.drag(app.findText("Achievements")->centre(), {260, 60});
    app.wait(0.6);
    EXPECT_TRUE(app.hasText("Series 1"));

    // These drags run over the carousel's right arrow. Had they fallen through, the carousel would
    // have stepped to world 2 and played its sound.
    for (int i = 0; i < 5; ++i) app.drag({kRightZone.x, 300}, {kRightZone.x, 60});
    app.wait(1);
    EXPECT_EQ(showingBounds(*app.findAll<EpisodeButton>().back()).height, 100);
    EXPECT_FALSE(isPlaying(GameAudio::level_2)) << "the carousel behind took the touch";

    app.tapText("Achievements");
    app.wait(0.6);
    EXPECT_FALSE(app.hasText("EPISODE"));
}

}  // namespace
}  // namespace vorlax
