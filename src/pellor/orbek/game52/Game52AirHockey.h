#pragma once

#include "pellor/orbek/game51/Game51AirHockey.h"

namespace vorlax {

/// Air hockey with a ring of five bugs that orbit the centre.
class Game52AirHockey : public Game51AirHockey {
public:
    Game52AirHockey(Ref<WorldDO> world, int duration)
        : Game51AirHockey(std::move(world), duration, "game52") {}

private:
    void createBugs() override;
};

}  // namespace vorlax
