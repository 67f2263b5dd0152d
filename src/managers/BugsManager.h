#pragma once

#include <vector>

#include "dataObjects/BugDO.h"
#include "managers/ContentManager.h"

namespace vorlax {

/// The collectable bugs, read from their file on the first run only.
class BugsManager : public ContentManager<BugsManager> {
public:
    using ContentManager::ContentManager;

    static void load();

    static const std::vector<BugDO>& bugs() { return self()._bugs; }
    /// The number of bugs whose game has been played at their difficulty.
    static int collected();

private:
    std::vector<BugDO> _bugs;
};

}  // namespace vorlax
