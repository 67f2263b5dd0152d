#pragma once

#include <vector>

#include "dataObjects/GameDO.h"
#include "platform/core/Bitmap.h"

namespace vorlax {

/// One world of the arcade.
class WorldDO : public Object {
public:
    WorldDO() = default;
    /// From a `world` element whose child `games` holds the world's `game` elements.
    explicit WorldDO(pugi::xml_node world);

    Json toObject() const;
    /// None for a value of the wrong shape. A damaged game record costs only itself.
    static Ref<WorldDO> fromObject(const Json& object);

    /// The distinct game ids, in play order.
    std::vector<int> getGameIDs() const;
    std::vector<Ref<GameDO>> getDifficultiesByGameID(int gameID, bool ignoreTV = true) const;
    /// Any record of that difficulty; without one, the record at that position, or none.
    Ref<GameDO> getRandomGame(int difficultyID) const;
    /// The stars that the arcade has to give here, and those earned so far.
    int maxStars() const;
    int starCount() const;

    int id = 0;
    Color color = 0;
    /// Every difficulty of every game, the TV ones included.
    std::vector<Ref<GameDO>> games;
    /// The number of games, not counting their difficulties.
    int noDiffGames = 0;
};

}  // namespace vorlax
