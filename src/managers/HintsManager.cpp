/*
 * Fills the list of hints once and then answers lookups from it, with copies for one game or a
 * pointer to a random hint.
 */
#include "managers/HintsManager.h"

#include "managers/StoredRecords.h"
#include "platform/core/Random.h"

namespace vorlax {

void HintsManager::load() {
    loadOnFirstRun("hints", self(), self()._hints);
}

std::vector<HintDO> HintsManager::getHintsByGameID(int id) {
    std::vector<HintDO> found;
    for (const HintDO& hint : hints()) {
        if (hint.gameID == id) found.push_back(hint);
    }
    return found;
}

const HintDO* HintsManager::getRandomHint(const HintDO* ignoreHint) {
    // Pointers into the manager's own list, so a result holds only until a later load replaces
    // that list.
    std::vector<const HintDO*> candidates;
    for (const HintDO& hint : hints()) {
        if (!ignoreHint || hint.id != ignoreHint->id) candidates.push_back(&hint);
    }
    return candidates.empty() ? nullptr : candidates[Random::below(static_cast<int>(candidates.size()))];
}

}  // namespace vorlax
