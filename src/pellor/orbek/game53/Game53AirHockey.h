#pragma once

#include "pellor/orbek/game51/Game51AirHockey.h"

namespace vorlax {

/// Air hockey with bugs that pop up at random places.
class Game53AirHockey : public Game51AirHockey {
public:
    Game53AirHockey(Ref<WorldDO> world, int duration)
        : Game51AirHockey(std::move(world), duration, "game53") {}

private:
    void createBugs() override;
};

}  // namespace vorlax
