#pragma once

#include "pellor/orbek/game12/Obj12Bug.h"
#include "pellor/orbek/game12/Obj12Target.h"
#include "pellor/orbek/objects/CatapultGame.h"

namespace vorlax {

/// Land ticks in the square, clear of the black hole at its centre, and have them there when time is up.
class Game12SquareThrow : public CatapultGame {
public:
    Game12SquareThrow(Ref<WorldDO> world, int duration)
        : CatapultGame("game12", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    bool hasWon() override { return _held >= _targetScore; }

    int held() const { return _held; }
    Rectangle square() const { return _target->bounds(); }
    const Rectangle& blackHole() const { return _blackHole; }

private:
    void setupGame() override;
    void createTarget();
    void createDeadZone();
    void setHeld(CatapultBullet& tick, bool isHeld);
    void swallow(CatapultBullet& tick);
    void checkIfWon();

    int _targetScore = 0;
    double _deadzonePercent = 0;
    int _bugDelay = 0;
    int _held = 0;
    Rectangle _blackHole;
    Ref<Obj12Target> _target;
    Ref<Obj12Bug> _bug;
};

}  // namespace vorlax
