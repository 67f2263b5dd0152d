/*
 * Builds the catalogue of worlds and games, keeps the scores in it and creates the playable games.
 * Loading joins the worlds of the root configuration with the games file, then enters the stored
 * bests into the new records. A submitted score takes the same path through `recordScore`, which
 * updates the records in memory and may unlock the next difficulty. Writing to the store is a
 * separate step, so whoever changes a record has to store its world and flush.
 */
#include "managers/GameManager.h"

#include <algorithm>

#include "dataObjects/StoredForm.h"
#include "managers/ContentFile.h"
#include "managers/SettingsManager.h"
#include "managers/StoredRecords.h"
#include "pellor/orbek/core/AbstractGame.h"
#include "platform/core/Log.h"
#include "utils/Xml.h"

namespace vorlax {
namespace {

constexpr const char* kWorldsKey = "worlds";
constexpr const char* kFinalKey = "finalGame";
constexpr const char* kVersionKey = "gamesXMLVersion";
/// The world whose colour the final level wears.
constexpr int kFinalWorld = 6;

/// Gives a `world` element a child `games` with a copy of every game that it lists.
void gatherGames(pugi::xml_node world, pugi::xml_node allGames) {
    // The configuration's document is changed in place, so an earlier child has to go first or a
    // second load would add another beside it. The list of ids is the attribute of the same name,
    // which stays.
    world.remove_child("games");
    pugi::xml_node gathered = world.append_child("games");
    for (const std::string& id : splitList(textAttribute(world, "games"))) {
        for (const pugi::xml_node game : allGames.children("game")) {
            // The search runs on after a match, so several elements with one id are all copied. An
            // id without a match adds nothing.
            if (textAttribute(game, "id") == id) gathered.append_copy(game);
        }
    }
}

std::vector<Ref<WorldDO>> buildWorlds(pugi::xml_node allGames) {
    // The map puts the worlds in id order, whatever their order in the file. Of two worlds with
    // the same id, the later replaces the earlier.
    std::map<int, Ref<WorldDO>> byID;
    for (const pugi::xml_node world : SettingsManager::xml().child("worlds").children("world")) {
        gatherGames(world, allGames);
        byID[intAttribute(world, "id")] = make<WorldDO>(world);
    }
    std::vector<Ref<WorldDO>> worlds;
    for (const auto& [id, world] : byID) worlds.push_back(world);
    return worlds;
}

Ref<GameDO> buildFinal(pugi::xml_node allGames) {
    const std::string id = textAttribute(SettingsManager::xml().child("final"), "gameID");
    const pugi::xml_node game = allGames.find_child_by_attribute("game", "id", id.c_str());
    // Takes the first difficulty found anywhere inside the game. An unknown game or one without
    // difficulties gives no final level.
    const pugi::xml_node difficulty = game.select_node(".//difficulty").node();
    if (!difficulty) return nullptr;
    GameDO::Fields fields = GameDO::read(kFinalWorld, game, difficulty);
    fields.tv = 0;
    return make<GameDO>(std::move(fields));
}

/// The catalogue's own record of the same world, game and difficulty; the last, should there be several.
Ref<GameDO> counterpartOf(const GameDO& game) {
    const Ref<WorldDO> world = GameManager::getWorld(game.worldID());
    if (!world) return nullptr;
    Ref<GameDO> found;
    for (const Ref<GameDO>& record : world->getDifficultiesByGameID(game.id(), false)) {
        if (record->difficultyID() == game.difficultyID()) found = record;
    }
    return found;
}

/// Easy takes one star to open the next difficulty, Medium two, any other three.
void unlockAfter(const GameDO& game) {
    // The world is used without a test: `record` in `recordScore` comes from `counterpartOf`,
    // which has already found that world.
    const auto difficulties = GameManager::getWorld(game.worldID())->getDifficultiesByGameID(game.id());
    // Ids count from 1 and the list from 0, so a difficulty's id is the index of its successor.
    // Easy, id 1, opens entry 1 for one star; with three difficulties, id 3 is past the end and
    // nothing opens.
    const int next = game.difficultyID();
    if (next < 0 || next >= std::ssize(difficulties))
        return trace("That was the last difficulty for that game");
    if (game.noStars() >= std::min(next, GameDO::kMaxStars)) difficulties[next]->setLocked(false);
}

/// Enters a score, in memory only, in `played` and in the catalogue's `record` of it. True for a new best.
bool recordScore(GameDO& played, GameDO& record, int score) {
    score = std::max(score, 0);
    const int stars = played.starsFor(score);
    // Equalling the best is not a new best. The previous score and stars are updated regardless.
    const bool isBest = score > record.highScore();
    for (GameDO* game : {&played, &record}) {
        game->setPrevScore(score);
        game->setPrevStars(stars);
        if (!isBest) continue;
        game->setHighScore(score);
        game->setNoStars(stars);
    }
    if (isBest) unlockAfter(record);
    return isBest;
}

/// Whatever of the stored worlds cannot be read loses its bests, and is reported.
void reapplyBests(const Json& previousWorlds) {
    if (!previousWorlds.is_object()) {
        // Null means that nothing was stored yet, as on a first run, and is not reported.
        if (!previousWorlds.is_null()) Store::reportDamaged(kWorldsKey);
        return;
    }
    bool isDamaged = false;
    for (const Json& stored : previousWorlds) {
        const Ref<WorldDO> world = WorldDO::fromObject(stored);
        // Fewer games than the stored list holds means that some could not be read. Those that
        // could are still used below.
        isDamaged = isDamaged || !world || world->games.size() != storedEntry(stored, "games").size();
        if (!world) continue;
        for (const Ref<GameDO>& previous : world->games) {
            // `recordScore` raises its score to at least 0, so without this test a game never
            // played would come back as played.
            if (previous->highScore() == GameDO::kNoScore) continue;
            // Sending the old best through `recordScore` also works out the stars and unlocks the
            // following difficulty again. A game that has left the catalogue loses its best.
            if (const Ref<GameDO> record = counterpartOf(*previous))
                recordScore(*previous, *record, previous->highScore());
        }
    }
    if (isDamaged) Store::reportDamaged(kWorldsKey);
}

void storeWorld(const WorldDO& world) {
    Store::map(kWorldsKey)[concat(world.id)] = world.toObject();
}

}  // namespace

void GameManager::load() {
    if (!keptAs<int>(kVersionKey)) Store::data()[kVersionKey] = 1;
    ContentFile::loadListed("games", self(), [](pugi::xml_node root) { self().rebuild(root); });
}

void GameManager::rebuild(pugi::xml_node gamesFile) {
    // The new worlds have to be in place before the bests are reapplied, because `counterpartOf`
    // and `unlockAfter` look them up through `getWorld`.
    _worlds = buildWorlds(gamesFile.child("games"));
    _finalGame = buildFinal(gamesFile.child("games"));

    // One flush, after the bests are back in: the disk never holds a catalogue without them.
    reapplyBests(std::exchange(Store::data()[kWorldsKey], Json::object()));
    for (const Ref<WorldDO>& world : _worlds) storeWorld(*world);
    // Without a final level a null is stored, which replaces any earlier record.
    Store::data()[kFinalKey] = _finalGame ? _finalGame->toObject() : Json();
    Store::data()[kVersionKey] = intAttribute(gamesFile, "version");
    Store::flush();
}

Ref<WorldDO> GameManager::getWorld(int worldID) {
    for (const Ref<WorldDO>& world : worlds()) {
        if (world->id == worldID) return world;
    }
    return nullptr;
}

Ref<GameDO> GameManager::getGameByIdAndDifficulty(int gameID, int difficultyID, bool ignoreTV) {
    for (const Ref<WorldDO>& world : worlds()) {
        const std::vector<Ref<GameDO>> records = world->getDifficultiesByGameID(gameID, ignoreTV);
        if (records.empty()) continue;
        const auto found = std::ranges::find(records, difficultyID, &GameDO::difficultyID);
        // The first world that has the game decides: if the difficulty is missing there, later
        // worlds are not tried.
        return found == records.end() ? nullptr : *found;
    }
    return nullptr;
}

bool GameManager::submitGameScore(Arg<GameDO> gameDO, int score) {
    const Ref<GameDO> record = counterpartOf(*gameDO);
    // A game without a catalogue record is neither changed nor saved, and gives false just as a
    // score below the best does.
    if (!record) return false;
    const bool isBest = recordScore(*gameDO, *record, score);
    // The whole world is stored, since a new best may also have unlocked another record in it.
    storeWorld(*getWorld(record->worldID()));
    Store::flush();
    return isBest;
}

std::optional<GameManager::PlayedGame> GameManager::lastPlayed() {
    const GameManager* manager = Manager::getInstance();
    // Before the instance exists there is simply no last game.
    return manager ? manager->_lastPlayed : std::nullopt;
}

Ref<AbstractGame> GameManager::makeGame(const GameDO& difficulty, int seconds) {
    const GameClass build = getGameClassByString(difficulty.initClass());
    // The difficulty names its game class as text. An unknown name is logged and gives null, so
    // callers have to test the result.
    if (!build) {
        logError("[ GameManager ] There is no game of the class '", difficulty.initClass(), "'");
        return nullptr;
    }
    Ref<AbstractGame> game = build(getWorld(difficulty.worldID()), seconds);
    try {
        game->init(difficulty.settings());
    } catch (const std::exception& error) {
        logError("[ GameManager ] ", difficulty.initClass(), " cannot be set up: ", error.what());
        // Half set up, it is never stopped or purged; disposing frees what it has built.
        game->dispose();
        return nullptr;
    }
    return game;
}

}  // namespace vorlax
