#pragma once

#include <vector>

#include "dataObjects/PowerupDO.h"
#include "managers/ContentManager.h"

namespace vorlax {

/// The kinds of power-up, read from their file at every start.
class PowerupManager : public ContentManager<PowerupManager> {
public:
    using ContentManager::ContentManager;

    static void load();

    static const std::vector<PowerupDO>& powerups() { return self()._powerups; }
    /// By the id as a difficulty gives it; none when the text names no power-up.
    static const PowerupDO* getPowerupByID(std::string_view id);

private:
    std::vector<PowerupDO> _powerups;
};

}  // namespace vorlax
