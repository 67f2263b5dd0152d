/*
 * Builds a world from XML or from its stored JSON and answers questions about its levels. The
 * games are kept as one flat list with a record for each difficulty, so records of the same game
 * share an id. The lookups and the star counts are worked out from that list on each call, so they
 * follow changes to the records.
 */
#include "dataObjects/WorldDO.h"

#include <algorithm>

#include "dataObjects/StoredForm.h"
#include "platform/core/Random.h"
#include "utils/Xml.h"

namespace vorlax {

WorldDO::WorldDO(pugi::xml_node world)
    : id(intAttribute(world, "id")), color(static_cast<Color>(intAttribute(world, "color"))) {
    for (const pugi::xml_node game : world.child("games").children("game")) {
        ++noDiffGames;
        pugi::xpath_node_set difficulties = game.select_nodes(".//difficulty");
        // An XPath result need not come in document order, and the order of the list matters to
        // getGameIDs and to the fallback in getRandomGame.
        difficulties.sort();
        // A game without difficulties still gets one record, with its own element read as the
        // difficulty.
        if (difficulties.empty()) games.push_back(make<GameDO>(GameDO::read(id, game, game)));
        for (const pugi::xpath_node& difficulty : difficulties)
            games.push_back(make<GameDO>(GameDO::read(id, game, difficulty.node())));
    }
}

Json WorldDO::toObject() const {
    Json records = Json::array();
    for (const Ref<GameDO>& game : games) records.push_back(game->toObject());
    return {{"id", id}, {"color", color}, {"games", std::move(records)}, {"noDiffGames", noDiffGames}};
}

Ref<WorldDO> WorldDO::fromObject(const Json& object) {
    // Without a list of games there is no world, while a missing id, color or count merely becomes
    // 0.
    const Json& records = storedEntry(object, "games");
    if (!records.is_array()) return nullptr;
    Ref<WorldDO> world = make<WorldDO>();
    world->id = storedAs<int>(storedEntry(object, "id")).value_or(0);
    world->color = storedAs<Color>(storedEntry(object, "color")).value_or(0);
    world->noDiffGames = storedAs<int>(storedEntry(object, "noDiffGames")).value_or(0);
    for (const Json& record : records) {
        if (const Ref<GameDO> game = GameDO::fromObject(record)) world->games.push_back(game);
    }
    return world;
}

std::vector<int> WorldDO::getGameIDs() const {
    std::vector<int> ids;
    for (const Ref<GameDO>& game : games) {
        // Keeps the first occurrence, so records with game ids 4, 4, 2, 4 give 4, 2.
        if (std::ranges::find(ids, game->id()) == ids.end()) ids.push_back(game->id());
    }
    return ids;
}

std::vector<Ref<GameDO>> WorldDO::getDifficultiesByGameID(int gameID, bool ignoreTV) const {
    std::vector<Ref<GameDO>> difficulties;
    for (const Ref<GameDO>& game : games) {
        if (game->id() == gameID && !(ignoreTV && game->tv())) difficulties.push_back(game);
    }
    return difficulties;
}

Ref<GameDO> WorldDO::getRandomGame(int difficultyID) const {
    std::vector<Ref<GameDO>> candidates = games;
    std::erase_if(candidates, [=](const Ref<GameDO>& game) { return game->difficultyID() != difficultyID; });
    if (!candidates.empty()) return candidates[Random::below(static_cast<int>(candidates.size()))];
    // The id now serves as a position from 0: 2 gives the third record, and kExtreme, 99, gives
    // none in a shorter list.
    return difficultyID >= 0 && difficultyID < std::ssize(games) ? games[difficultyID] : nullptr;
}

// Four levels outside TV play make 12 stars.
int WorldDO::maxStars() const {
    const auto inArcade = std::ranges::count_if(games, [](const Ref<GameDO>& game) { return !game->tv(); });
    return GameDO::kMaxStars * static_cast<int>(inArcade);
}

int WorldDO::starCount() const {
    int stars = 0;
    for (const Ref<GameDO>& game : games) stars += game->noStars();
    return stars;
}

}  // namespace vorlax
