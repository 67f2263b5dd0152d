#pragma once

#include "pellor/display/buttons/PLRButton.h"
#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/game64/Obj64Course.h"
#include "pellor/orbek/game64/Obj64Creatures.h"

namespace vorlax {

/// Steer the tick through the gaps of the oncoming columns, before they push it into the laser, until the
/// finish line comes. The game opens with a flight back along the whole course.
class Game64Fly : public AbstractPhysGame {
public:
    Game64Fly(Ref<WorldDO> world, int duration) : AbstractPhysGame("game64", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    void purge() override;
    void advanceTime(double seconds) override;
    bool hasWon() override { return _hasFinished; }

    Obj64Tick& tick() const { return *_tick; }
    const std::vector<Obj64Floor>& columns() const { return _columns; }
    const Obj64FinishLine& finishLine() const { return *_finishLine; }
    const Ref<PLRButton>& upButton() const { return _upButton; }
    const Ref<PLRButton>& downButton() const { return _downButton; }

    /// How fast the course moves to the left.
    double speed = 0;

private:
    void setupGame() override;
    void createCourse();
    /// Returns its right edge.
    double createControls();

    void runIntro();
    void readyGame();
    void launchGame();
    void speedUp(double (*ease)(double));
    void steer();
    void keepTickInside();
    void sendEnemyLater();
    void onLaserHit();
    void resumeAt(double x);
    void onFinish();

    const int _startX = toInt32(0.65 * _stageWidth);
    double _releaseTime = 0;
    double _gameSpeed = 0;
    double _tickSpeed = 0;
    bool _isInIntro = true;
    bool _isLaunched = false;
    bool _isPaused = false;
    bool _hasFinished = false;
    Ref<Tween> _releaseTimer;

    Ref<Obj64Glass> _glass;
    std::vector<Obj64Floor> _columns;
    Ref<Obj64FinishLine> _finishLine;
    Ref<Obj64Tick> _tick;
    Ref<PLRButton> _upButton;
    Ref<PLRButton> _downButton;
    Ref<Obj64Enemy> _enemy;
};

}  // namespace vorlax
