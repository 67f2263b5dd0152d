/*
 * Loads the bugs and counts those whose game has a recorded best score.
 */
#include "managers/BugsManager.h"

#include "managers/GameManager.h"
#include "managers/StoredRecords.h"

namespace vorlax {

void BugsManager::load() {
    loadOnFirstRun("bugs", self(), self()._bugs);
}

int BugsManager::collected() {
    return static_cast<int>(std::ranges::count_if(bugs(), [](const BugDO& bug) {
        const Ref<GameDO> game = GameManager::getGameByIdAndDifficulty(bug.gameID, bug.difficulty);
        // A best score of 0 counts as collected; a negative one does not.
        return game && game->highScore() >= 0;
    }));
}

}  // namespace vorlax
