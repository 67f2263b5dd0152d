#pragma once

#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/game31/Obj31Platform.h"
#include "pellor/orbek/objects/Ball.h"
#include "pellor/orbek/objects/Enemy.h"

namespace vorlax {

/// Turn the cog so that the bouncing ball lights every lamp, and then so that it puts none out again.
class Game31CogOfDoom : public AbstractPhysGame {
public:
    Game31CogOfDoom(Ref<WorldDO> world, int duration)
        : AbstractPhysGame("game31", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    void advanceTime(double seconds) override;
    /// Only once the player has touched the cog. Asking while a lamp is dark, or before that touch, also
    /// takes the score away.
    bool hasWon() override;

    const Obj31Platform& platform() const { return *_platform; }
    const std::vector<Ref<Obj31Light>>& lights() const { return _lights; }
    Ball& ball() const { return *_ball; }
    const Enemy& enemy() const { return *_enemy; }

private:
    void setupGame() override;
    void createPlatform();
    void createLights();
    void createBall();
    void createBugs();
    void releaseEnemy();
    void followCog();
    void onPlatformTouchedEventHander(TouchEvent& event);
    void heroToEnemyCollisionHandler(const Contact& contact);
    bool areAllLit() const;

    double _platformSpeed = 0;
    double _ballSpeed = 0;
    double _totalLights = 0;
    bool _isDown = false;
    bool _isTouched = false;
    double _startRotation = 0;
    double _startAngle = 0;
    Ref<Obj31Platform> _platform;
    std::vector<Ref<Obj31Light>> _lights;
    Ref<Ball> _ball;
    Ref<Enemy> _enemy;
};

}  // namespace vorlax
