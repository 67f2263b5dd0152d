/*
 * Checks the episode schedule, the tally of the seven levels of one episode, and the counters that
 * outlast both. winFinalWith() marks levels as won and banks them, which sets the ticks of the
 * episode and adds to a running count. Restarts then show what was saved, and edited packages show
 * what a new schedule replaces. The tally is shared static state that init() fills once, so
 * reset() has to come before the next init().
 */
#include <filesystem>
#include "managers/EpisodeManager.h"
#include "managers/SyncGameManager.h"
#include "platform/core/Clock.h"
#include "tests/game/content/ContentApp.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

constexpr int kSlide = 17;

EpisodeDO& episode() {
    return *EpisodeManager::getEpisodeBySlideID(kSlide);
}

void winFinalWith(int levelsWon) {
    // Without the reset init() would keep the loaded tally, and levels won in an earlier call
    // would count again.
    SyncGameManager::reset();
    SyncGameManager::init(kSlide);
    for (int level = 1; level <= levelsWon; ++level)
        SyncGameManager::getGameDOByNo(level)->syncPlayed = GameDO::kWon;
    SyncGameManager::updateScore();
}

TEST(Episodes, CountDownToTheirAirTime) {
    ContentApp app({.epochMs = Clock::localTimeMs(2014, 1, 26, 16, 0, 0)});
    EXPECT_EQ(EpisodeManager::nextEpisode()->id, 2);
    EXPECT_EQ(EpisodeManager::nextEpisode()->date().tm_mday, 27);

    // Times are in milliseconds and are taken from the clock at the moment of the call, so each
    // check makes its own episode.
    const auto in = [](double seconds) { return EpisodeDO{.time = Clock::epochMs() + seconds * 1000}; };
    EXPECT_THAT(in(2 * 86400 + 3 * 3600 + 4 * 60 + 5.5).timeTo(), FieldsAre(2, 3, 4, 5));
    // Each part is rounded down and not towards zero: 29.5 seconds ago is day -1, hour -1, minute
    // -1 and second -30.
    EXPECT_THAT(in(-29.5).timeTo(), FieldsAre(-1, -1, -1, -30));
    EXPECT_FALSE(in(86400.5).isWithinADay());
    EXPECT_TRUE(in(86340).isWithinADay());
    EXPECT_FALSE(in(86340).isPassed());
    // Half a second ahead already counts as passed.
    EXPECT_TRUE(in(0.5).isPassed());
    EXPECT_TRUE(in(-9e6).isPassed());
}

TEST(Episodes, TheTallyHoldsSevenLevelsUntilItIsReset) {
    ContentApp app;
    EXPECT_FALSE(SyncGameManager::init(99));
    ASSERT_TRUE(SyncGameManager::init(kSlide));
    // A second init() without a reset changes nothing; the ids below are still those of the first
    // slide.
    SyncGameManager::init(kSlide + 1);
    std::vector<int> ids;
    for (const Ref<GameDO>& level : SyncGameManager::games()) ids.push_back(level->id());
    EXPECT_THAT(ids, ElementsAre(1, 5, 9, 11, 14, 18, 21));
    EXPECT_EQ(SyncGameManager::getGameDOByNo(1)->difficultyID(), 1017);
    EXPECT_EQ(SyncGameManager::finalDelay, 77);
    // Levels are numbered from 1 to 7 with the final last, and 0 means that a game is not in the
    // tally. Game 1 is in it with difficulty 1017, so its difficulty 1 gives 0.
    EXPECT_EQ(SyncGameManager::getNoByGameDO(GameManager::finalGameDO()), 7);
    EXPECT_EQ(SyncGameManager::getNoByGameDO(game(1, 1)), 0);
    EXPECT_FALSE(SyncGameManager::getGameDOByNo(0) || SyncGameManager::getGameDOByNo(8));

    SyncGameManager::getGameDOByNo(2)->syncPlayed = GameDO::kLost;
    EXPECT_EQ(SyncGameManager::noLosses(), 1);
    SyncGameManager::reset();
    SyncGameManager::init(kSlide);
    EXPECT_EQ(SyncGameManager::noLosses(), 0);
}

TEST(Episodes, EveryBankingCountsButAWeakerOneNeverLowersTheRecord) {
    ContentApp app;
    winFinalWith(5);
    winFinalWith(1);
    winFinalWith(2);
    // In memory the ticks show the latest banking, while a restart brings back the record of 5.
    // The running count takes all three, 5 + 1 + 2 = 8, and one power-up spent leaves 7.
    EXPECT_EQ(episode().ticks, 2);
    EpisodeManager::setPowerupCount(EpisodeManager::powerupCount() - 1);

    app.restart();
    EXPECT_EQ(episode().ticks, 5);
    EXPECT_EQ(EpisodeManager::zudoruzCount(), 8);
    EXPECT_EQ(EpisodeManager::powerupCount(), 7);
    winFinalWith(6);
    app.restart();
    // The better result replaces the record instead of adding to it: 6, not 11.
    EXPECT_EQ(EpisodeManager::ticksTotal(), 6);
    EXPECT_EQ(EpisodeManager::episodesCompleted(), 1);
}

TEST(Episodes, OnlyANewVersionReplacesTheScheduleAndItSparesTheCounters) {
    const Package package;
    ContentApp app(package);
    winFinalWith(3);
    package.edit("xml/episodes.xml", "1,5,9,11,14,18", "1, 77, 9,11,14,18");
    app.restart();
    // The list was edited under the same version number, so the stored schedule stays in force.
    EXPECT_EQ(episode().games, "1,5,9,11,14,18");

    package.edit("xml/episodes.xml", "version=\"20\"", "version=\"21\"");
    app.restart();
    // The new schedule starts with no ticks for the episode, but the 3 already counted remain, and
    // one more win makes 4.
    EXPECT_EQ(episode().ticks, EpisodeDO::kNeverBanked);
    EXPECT_EQ(EpisodeManager::zudoruzCount(), 3);
    winFinalWith(1);
    // No game has the id 77, so level 2 stays empty and level 3 keeps its number instead of moving
    // up.
    EXPECT_FALSE(SyncGameManager::getGameDOByNo(2));
    EXPECT_EQ(SyncGameManager::getGameDOByNo(3)->id(), 9);
    EXPECT_EQ(EpisodeManager::zudoruzCount(), 4);
}

TEST(Episodes, EveryStartRestoresTheTimelines) {
    const Package package;
    for (const char* name : {"16.xml", "17.xml", ".hidden"})
        package.write(concat("watermarkFiles/", name), name);
    ContentApp app(package);
    // One stored file is deleted, one altered and one added. The first two have to come back as
    // packaged, while the added one must survive, which shows that the folder is not simply wiped
    // and copied anew.
    std::filesystem::remove(storagePath("watermarkFiles/16.xml"));
    writeFile(storagePath("watermarkFiles/17.xml"), "changed");
    writeFile(storagePath("watermarkFiles/other"), "");
    app.restart();
    EXPECT_THAT(listFolder(storagePath("watermarkFiles")), ElementsAre("16.xml", "17.xml", "other"));
    EXPECT_EQ(readFile(storagePath("watermarkFiles/17.xml")), "17.xml");
}

}  // namespace
}  // namespace vorlax
