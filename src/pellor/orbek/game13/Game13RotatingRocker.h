#pragma once

#include "pellor/orbek/game13/Obj13Rocker.h"
#include "pellor/orbek/objects/CatapultGame.h"

namespace vorlax {

/// Land ticks in the wheel's yellow sections until all eight lights are lit. A red section puts one out.
class Game13RotatingRocker : public CatapultGame {
public:
    Game13RotatingRocker(Ref<WorldDO> world, int duration)
        : CatapultGame("game13", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    bool hasWon() override { return _rocker->isComplete(); }

    Obj13Rocker& rocker() const { return *_rocker; }

private:
    void createPhysSpace() override;
    void setupGame() override;
    void onLanding(CatapultBullet& tick);

    Obj13Rocker::Range _speeds{};
    Obj13Rocker::Range _pauses{};
    Ref<Obj13Rocker> _rocker;
};

}  // namespace vorlax
