/*
 * Checks the chain of loading steps: its order, how a bad file stops it, and which stored values
 * survive a changed file or damage to the store. It also covers the settings and hints that
 * loading leaves behind. Many tests run the application once, alter the package or the store,
 * restart and compare. Edits made directly to Store::data() have to be flushed first, or the
 * restart would not see them. The list of errors grows across restarts, so tests that restart in a
 * loop note its size beforehand.
 */
#include <set>
#include <span>
#include "G.h"
#include "managers/AppSettingsManager.h"
#include "managers/BugsManager.h"
#include "managers/EpisodeManager.h"
#include "managers/HintsManager.h"
#include "managers/PowerupManager.h"
#include "managers/SettingsManager.h"
#include "managers/VorlaxisManager.h"
#include "platform/runtime/LocalStore.h"
#include "platform/sound/SoundManager.h"
#include "tests/game/content/ContentApp.h"

namespace vorlax {
namespace {

using namespace testing;

TEST(Loading, RunsItsStepsInOrder) {
    TestApp app;
    app.finishLoading();
    std::string expected;
    // The log is compared as a whole, so a step that is added, lost or moved fails here, and so
    // does a stray line. Before the Settings entry comes a line with the path of its file.
    for (const std::string_view step :
         {"KILLSWITCH", "NOT_ON_TV", "Settings", "AppSettings", "Games", "Powerups", "Episodes", "Bugs",
          "Hints", "VorlaxisManager", "Symbol Assets", "Spritesheets"})
        expected += concat(step == "Settings" ? "\n Loc - xml/settings.xml" : "", "\n[ LoadingState ] ", step,
                           " Loaded");
    EXPECT_EQ(G::tf, expected);
    EXPECT_THAT(app.errors(), IsEmpty());
}

TEST(Loading, ABadFileStopsTheChainWithOneLineAndSparesTheProgress) {
    struct Case {
        std::string file;
        // Absent when the file is to be removed instead of rewritten.
        std::optional<std::string> text;
        const char* reason;
    };
    const Case cases[] = {
        {"xml/settings.xml", {}, "No such file"},
        {"xml/settings.xml", "<xml><worlds>", "mismatch"},
        {"xml/settings.xml", "<xml><games loc='xml/games.xml'/></xml>", "No <worlds> element"},
        {"xml/games.xml", "<xml version='20'/>", "No <games> element"},
        {"xml/powerups.xml", "", "Not an XML document"},
        {"xml/episodes.xml", "<xml version='21'/>", "No <episodes> element"},
        {"xml/bugs.xml", {}, "No such file"},
        {"xml/hints.xml", "see <xml><hints/></xml>", "Not an XML document"},
        {"xml/vorlaxis.xml", {}, "No such file"},
    };
    ContentApp app;
    // This best has to outlast all nine failed starts that follow.
    GameManager::submitGameScore(game(1, 1), 3000);
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.file);
        const Package package;
        bad.text ? package.write(bad.file, *bad.text) : package.remove(bad.file);
        // Bugs and hints come from the store when it has them, so their bad files would go
        // unnoticed unless these entries are erased first.
        Store::data().erase("bugs");
        Store::data().erase("hints");
        Store::flush();
        const std::size_t earlierErrors = app.errors().size();

        app.options.appFolder = package.path();
        app.restart();
        // The extra second gives the chain time to go on by mistake; it has to stay on the loading
        // screen and add no second error line.
        app.wait(1);
        EXPECT_EQ(app.screen(), "LoadingState");
        EXPECT_TRUE(app.runtime().isExiting());
        EXPECT_EQ(app.runtime().exitStatus(), 1);
        // An assertion, because the next line relies on the last error being the new one.
        ASSERT_EQ(app.errors().size(), earlierErrors + 1);
        EXPECT_THAT(app.errors().back(), AllOf(HasSubstr(bad.file), HasSubstr(bad.reason)));
    }
    // With the override gone the application reads its own files again and must start normally
    // with the old best.
    app.options.appFolder.clear();
    app.restart();
    EXPECT_EQ(game(1, 1)->highScore(), 3000);
}

TEST(Loading, OnlyPowerupsAndVillainLinesFollowAChangedFile) {
    const Package package;
    ContentApp app(package);
    package.edit("xml/settings.xml", "Vibrate", "Shake");
    package.write("xml/hints.xml", "<xml><hints/></xml>");
    package.remove("xml/bugs.xml");
    package.write("xml/powerups.xml", R"(<xml><powerups>
        <powerup id="10"><text>first</text></powerup> <!-- Any name will do. -->
        <boost id="2"><text> two </text></boost> <powerup id="10"><text>later</text></powerup></powerups></xml>)");
    package.write("xml/vorlaxis.xml", "<xml><vorlaxis><vorlaxi id='5'>Boo</vorlaxi></vorlaxis></xml>");
    // The first start has filled the store, so this one meets files that disagree with it. The
    // setting's label, the bugs and the hints stay as stored, even though one of the files is gone
    // and another is empty.
    app.restart();

    EXPECT_EQ(AppSettingsManager::getByID("vibrate")->text, "Vibrate");
    EXPECT_EQ(BugsManager::bugs().size(), 20u);
    std::vector<int> general;
    for (const HintDO& hint : HintsManager::getHintsByGameID(0)) general.push_back(hint.id);
    EXPECT_THAT(general, ElementsAre(1, 2, 3, 4, 5, 6, 799));
    // The result is ordered by id and not by place in the file, the text is trimmed, and the
    // second entry with id 10 replaces the first.
    EXPECT_THAT(PowerupManager::powerups(), ElementsAre(FieldsAre(2, "two"), FieldsAre(10, "later")));
    EXPECT_EQ(PowerupManager::getPowerupByID("10")->text, "later");
    // Ids are looked up as text, and one that is no number or is unknown finds nothing.
    for (const char* id : {"", "ten", "1"}) EXPECT_FALSE(PowerupManager::getPowerupByID(id));
    EXPECT_EQ(Store::data()["vorlaxis"].size(), 1u);
}

/// The keys named in the lines on stderr since the given one.
std::vector<std::string> keysNamedAsDamaged(const TestApp& app, std::size_t from) {
    std::vector<std::string> keys;
    for (const std::string& line : std::span(app.errors()).subspan(from)) {
        if (const auto start = line.find("The stored value of '"); start != std::string::npos) {
            // The key is the text between the fixed words and the next quote.
            const std::size_t key = start + std::string_view("The stored value of '").size();
            keys.push_back(line.substr(key, line.find('\'', key) - key));
        }
    }
    // Sorted so that the order in which the loading steps complain plays no part in the
    // comparison.
    std::ranges::sort(keys);
    return keys;
}

TEST(Loading, AStoredValueOfTheWrongShapeIsNamedAndCountsAsAbsent) {
    ContentApp app;
    // A copy of the store after an undisturbed start, which each damaged start has to arrive at
    // again.
    const Json fresh = Store::data();
    // The files give these afresh at every start, and the schedule too once its version is damaged: these
    // are never read.
    const std::set<std::string> unread = {"finalGame", "powerups", "vorlaxis", "episodes"};
    std::vector<std::string> read;
    for (const auto& [key, value] : fresh.items()) {
        if (!unread.contains(key)) read.push_back(key);
    }
    // The shapes are a text, a fraction, a whole number too large for 32 bits, an array, and an
    // object that looks like records by id but holds wrong values further in.
    for (const Json& junk : {Json("text"), Json(2.5), Json(1LL << 40), Json::array({1}),
                             Json{{"1", {{"id", "x"}, {"games", {7}}}}}}) {
        // The junk goes into the unread keys too: those have to be refilled without being named.
        for (Json& value : Store::data()) value = junk;
        Store::flush();
        const std::size_t earlierErrors = app.errors().size();
        app.restart();
        // An empty difference means that every value was rebuilt just as on a first start.
        EXPECT_EQ(Json::diff(Store::data(), fresh), Json::array()) << junk;
        EXPECT_EQ(keysNamedAsDamaged(app, earlierErrors), read) << junk;
        // The lines may name the key but must not repeat the stored value.
        for (const std::string& line : std::span(app.errors()).subspan(earlierErrors))
            EXPECT_THAT(line, Not(HasSubstr(junk.dump())));
    }
}

TEST(Loading, ADamagedRecordCostsOnlyItself) {
    ContentApp app;
    GameManager::submitGameScore(game(1, 1), 100);
    GameManager::submitGameScore(game(2, 1), 200);
    // One field and one whole record are damaged, and episode 2 gets a valid value that has to
    // come through.
    Store::data()["worlds"]["1"]["games"][0]["highScore"] = "lots";
    Store::data()["episodes"]["1"] = 3;
    Store::data()["episodes"]["2"]["ticks"] = 4;
    Store::flush();
    app.restart();
    EXPECT_EQ(keysNamedAsDamaged(app, 0), (std::vector<std::string>{"episodes", "worlds"}));
    // The damaged score counts as never played, while game 2 in the same world keeps its 200.
    EXPECT_EQ(game(1, 1)->highScore(), GameDO::kNoScore);
    EXPECT_EQ(game(2, 1)->highScore(), 200);
    // The record that was overwritten with a number is back with its slide from the schedule.
    EXPECT_EQ(EpisodeManager::getEpisodeByID(1)->slideID, 16);
    EXPECT_EQ(EpisodeManager::getEpisodeByID(2)->ticks, 4);
}

TEST(Loading, PlayGoesOnWithoutAPlaceToSave) {
    const TemporaryFolder folder;
    // A plain file stands where the storage path needs a folder, so the storage folder cannot be
    // created.
    writeFile(folder / "file", "");
    ContentApp app({.storage = folder / "file/storage"});
    EXPECT_THAT(app.errors(), Contains(HasSubstr("not being saved")));
    EXPECT_TRUE(GameManager::submitGameScore(game(1, 1), 100));
    EXPECT_FALSE(game(1, 2)->locked());
    EXPECT_EQ(app.runtime().exitStatus(), 0);
}

TEST(Settings, MuteIsSavedAtOnceAndOutlastsFocusAndRestarts) {
    ContentApp app;
    EXPECT_FALSE(SoundManager::isMuted());
    // The setting named mute is on while sound is heard: the call returns its new state, false,
    // and from then on the sound is muted. An unknown name gives false as well.
    EXPECT_FALSE(AppSettingsManager::toggleSettingByName("mute"));
    EXPECT_FALSE(AppSettingsManager::toggleSettingByName("unknown"));
    app.setFocus(false);
    app.setFocus(true);
    EXPECT_TRUE(SoundManager::isMuted());

    app.restart();
    EXPECT_TRUE(SoundManager::isMuted());
    EXPECT_TRUE(AppSettingsManager::getToggleSettingByName("vibrate"));
    // Starts as true so that the check also fails if the callback never runs. The sound has to be
    // on again by the time it is called.
    bool mutedInCallback = true;
    EXPECT_TRUE(AppSettingsManager::toggleSetting(*AppSettingsManager::getByID("mute"),
                                                  [&] { mutedInCallback = SoundManager::isMuted(); }));
    EXPECT_FALSE(mutedInCallback);
}

TEST(Settings, SharedObjectsSeedTheirStoreOnce) {
    const Package package;
    package.edit("xml/settings.xml", "</xml>", R"(<sharedObjects><tips type="toggle">1</tips>
        <lang type="string">cy</lang><odd type="list">1</odd></sharedObjects></xml>)");
    ContentApp app(package);
    EXPECT_TRUE(SettingsManager::getToggle("tips"));
    EXPECT_FALSE(SettingsManager::getToggle("odd"));
    // The file still says 1, so seeding a second time would bring the toggle back on. Closing the
    // application saves nothing, so setToggle() itself has to store the change.
    SettingsManager::setToggle("tips", false);
    app.restart();
    EXPECT_FALSE(SettingsManager::getToggle("tips"));
    EXPECT_EQ(SettingsManager::getString("lang"), "cy");
}

TEST(Settings, DamagedSharedObjectsAreNamedAndGiveTheirDefaults) {
    const Package package;
    package.edit("xml/settings.xml", "</xml>", R"(<sharedObjects><tips type="toggle">1</tips>
        <lang type="string">cy</lang></sharedObjects></xml>)");
    ContentApp app(package);
    LocalStore& shared = LocalStore::getLocal("settingsData");
    // First a single value gets the wrong type while the application runs, then the whole group of
    // toggles is damaged on disk.
    shared.data["settings"]["string"]["lang"] = 5;
    EXPECT_EQ(SettingsManager::getString("lang"), "");
    shared.data["settings"]["toggle"] = "on";
    shared.flush();
    app.restart();
    // With its group unreadable, the toggle takes the 1 from the file again.
    EXPECT_TRUE(SettingsManager::getToggle("tips"));
    EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("'settings' in 'settingsData' is damaged"),
                                          HasSubstr("'settings' in 'settingsData' is damaged")));
}

TEST(Hints, ARandomOneAvoidsTheGivenOneAndLeavesTheOrder) {
    const Package package;
    package.write("xml/hints.xml", "<xml><hints><hint id='1'/><hint id='2'/><hint id='3'/></hints></xml>");
    ContentApp app(package);
    // If the two remaining hints are equally likely, 30 draws miss one of them about once in 537
    // million runs.
    std::set<int> drawn;
    for (int draw = 0; draw < 30; ++draw)
        drawn.insert(HintsManager::getRandomHint(&HintsManager::hints()[0])->id);
    EXPECT_THAT(drawn, ElementsAre(2, 3));
    // The list is shared, so drawing must not shuffle it in place.
    EXPECT_TRUE(std::ranges::is_sorted(HintsManager::hints(), {}, &HintDO::id));
}

}  // namespace
}  // namespace vorlax
