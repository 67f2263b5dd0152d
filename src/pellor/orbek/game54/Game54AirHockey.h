#pragma once

#include "pellor/orbek/game54/Obj54Bug.h"
#include "pellor/orbek/game54/Obj54Square.h"
#include "pellor/orbek/objects/HockeyGame.h"

namespace vorlax {

/// Air hockey with a spinning box between two sliding bugs.
class Game54AirHockey : public HockeyGame {
public:
    Game54AirHockey(Ref<WorldDO> world, int duration) : HockeyGame("game54", std::move(world), duration) {}

    void stop() override;

private:
    void createObstacle() override;
    void createOrbek();
    void createBall() override;

    Ref<Obj54Bug> _leftBug;
    Ref<Obj54Bug> _rightBug;
    Ref<Obj54Square> _box;
};

}  // namespace vorlax
