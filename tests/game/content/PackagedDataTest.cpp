/*
 * Checks the application's own data files against one another and against the pictures and sounds
 * they name. Each test loads the application and walks the records of its managers: difficulties
 * against instruction pictures, power-ups and hints, episodes against worlds, and villain lines
 * against their poses, voices and panel. Exact totals accompany several loops, because a loop over
 * records that failed to load would pass without checking anything.
 */
#include <set>
#include "G.h"
#include "managers/EpisodeManager.h"
#include "managers/HintsManager.h"
#include "managers/PowerupManager.h"
#include "managers/SettingsManager.h"
#include "managers/SyncGameManager.h"
#include "managers/VorlaxisManager.h"
#include "platform/text/Text.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/SpritesheetManager.h"
#include "tests/game/content/ContentApp.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

using namespace testing;
using platform::Ref;

// Returns the raw text of the JSON file named by the sheet's first entry. Callers search it for a
// frame's name instead of parsing it, which is enough to show that the name occurs.
std::string frameTable(std::string_view sheet) {
    return readFile(
        applicationPath(textAttribute(SpritesheetManager::entries(sheet)[0].child("json"), "loc")));
}

TEST(PackagedData, EveryDifficultyHasWhatItsHostsAskFor) {
    TestApp app;
    app.finishLoading();
    // The final game is in none of the worlds' lists, so it is put in by hand to get the same
    // checks.
    std::vector<Ref<GameDO>> records{GameManager::finalGameDO()};
    for (const Ref<WorldDO>& world : GameManager::worlds()) {
        for (const int id : world->getGameIDs()) {
            std::vector<std::pair<int, bool>> locks;
            for (const Ref<GameDO>& record : world->getDifficultiesByGameID(id)) {
                locks.emplace_back(record->difficultyID(), record->locked());
                EXPECT_TRUE(PowerupManager::getPowerupByID(record->powerups())) << id;
            }
            const decltype(locks) extreme{{99, false}}, ladder{{1, false}, {2, true}, {3, true}};
            EXPECT_EQ(locks, world->id == 7 ? extreme : ladder) << id;
        }
        records.insert(records.end(), world->games.begin(), world->games.end());
    }
    // The 1 is the final game; with 76 and 120 the total is 197.
    EXPECT_EQ(records.size(), 1u + 19 * 4 + 20 * 6);

    const std::string pictures = frameTable("instructions");
    for (const Ref<GameDO>& record : records) {
        SCOPED_TRACE(concat(record->id(), "/", record->difficultyID()));
        // Every class whose name begins with Game5 finds its pictures under the one name
        // Game51AirHockey.
        const std::string shown =
            record->initClass().starts_with("Game5") ? "Game51AirHockey" : record->initClass();
        EXPECT_NE(pictures.find(concat(shown, "_", record->instructionFrames(), ".png")), pictures.npos);
        EXPECT_NO_THROW(SpritesheetManager::entries(record->spritesheets()));
        EXPECT_THAT(record->instructions(), Not(IsEmpty()));
        EXPECT_THAT(splitList(record->starScores()), SizeIs(3));
        EXPECT_THAT(HintsManager::getHintsByGameID(record->id()), SizeIs(Ge(2u)));
    }
}

TEST(PackagedData, EveryEpisodeGoesThroughTheSixWorldsAndEveryGameIsInOne) {
    ContentApp app;
    std::set<int> played;
    ASSERT_EQ(EpisodeManager::episodes().size(), 20u);
    for (const EpisodeDO& episode : EpisodeManager::episodes()) {
        SyncGameManager::reset();
        // Slides are numbered 15 above the episodes, so episode 1 is slide 16.
        SyncGameManager::init(episode.id + 15);
        for (int level = 1; level < SyncGameManager::kFinalLevel; ++level) {
            const Ref<GameDO> record = SyncGameManager::getGameDOByNo(level);
            // Level n has to come from world n, which takes each episode through the worlds in
            // order. It is an assertion because the next line uses the record.
            ASSERT_TRUE(record && record->tv() && record->worldID() == level) << episode.id << "/" << level;
            played.insert(record->id());
        }
    }
    // The set holds each game once however often it is played, so a game in no episode would make
    // this fall short.
    EXPECT_EQ(played.size(), 19u);
}

TEST(PackagedData, EveryPictureAndVoiceExistsAndEveryLineFitsItsPanel) {
    TestApp app;
    app.finishLoading();
    // The pattern takes every part of every sheet, so the pictures are checked along with their
    // JSON tables.
    for (const pugi::xpath_node& part : SettingsManager::xml().select_nodes("spritesheets/*/*"))
        EXPECT_PRED1(pathExists, applicationPath(textAttribute(part.node(), "loc")));
    const std::string hints = frameTable("hints");
    for (const HintDO& hint : HintsManager::hints())
        EXPECT_NE(hints.find(hint.imgName), hints.npos) << hint.id;

    const std::string poses = frameTable("vorlaxis");
    EXPECT_EQ(VorlaxisManager::vorlaxis().size(), 46u);
    for (const VorlaxiDO& line : VorlaxisManager::vorlaxis()) {
        EXPECT_NE(poses.find(line.imgName), poses.npos) << line.id;
        // A default Sound stands for a name that was not found.
        EXPECT_NE(GameAudio::byName(line.mp3), Sound()) << line.id;
        // Set at size 14 in a width of 420, the wrapped text may be 50 high at most.
        EXPECT_LE(measureText(line.text, {.font = G::font1Medium, .size = 14}, 420, 50).height, 50)
            << line.id;
    }
}

}  // namespace
}  // namespace vorlax
