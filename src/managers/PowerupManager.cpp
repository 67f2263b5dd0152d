/*
 * Loads the power-ups and finds one by an id given as text.
 */
#include "managers/PowerupManager.h"

#include <cmath>

#include "managers/StoredRecords.h"

namespace vorlax {

void PowerupManager::load() {
    loadAtEveryStart("powerups", self(), self()._powerups);
}

const PowerupDO* PowerupManager::getPowerupByID(std::string_view id) {
    // Text that is no number is turned away before `toInt` sees it.
    if (id.empty() || std::isnan(toNumber(id))) return nullptr;
    return findRecord(powerups(), &PowerupDO::id, toInt(id));
}

}  // namespace vorlax
