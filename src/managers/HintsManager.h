#pragma once

#include <vector>

#include "dataObjects/HintDO.h"
#include "managers/ContentManager.h"

namespace vorlax {

/// The hints, read from their file on the first run only.
class HintsManager : public ContentManager<HintsManager> {
public:
    using ContentManager::ContentManager;

    static void load();

    /// In id order.
    static const std::vector<HintDO>& hints() { return self()._hints; }
    /// Game 0 has the general hints.
    static std::vector<HintDO> getHintsByGameID(int id);
    /// Any hint but `ignoreHint`; none when there is no other.
    static const HintDO* getRandomHint(const HintDO* ignoreHint = nullptr);

private:
    std::vector<HintDO> _hints;
};

}  // namespace vorlax
