/*
 * Declares a catapult game in which ticks must wear down a gliding block of ice while bobbing bugs
 * get in the way. init reads the tuning and builds the scene, enter sets bugs and ice moving, and
 * start begins listening for hits.
 */
#pragma once

#include "pellor/orbek/game11/Obj11Ice.h"
#include "pellor/orbek/objects/CatapultGame.h"
#include "pellor/orbek/objects/Enemy.h"

namespace vorlax {

/// Shoot ticks past the bobbing bugs until the ice breaks.
class Game11Catapult : public CatapultGame {
public:
    Game11Catapult(Ref<WorldDO> world, int duration)
        : CatapultGame("game11", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void enter() override;
    void start() override;
    void stop() override;
    void purge() override;
    // The ice is made in setupGame, so ask only after init.
    bool hasWon() override { return _ice->isDestroyed(); }

    const Obj11Ice& ice() const { return *_ice; }
    const std::vector<Ref<Enemy>>& enemies() const { return _enemies; }

private:
    void setupGame() override;
    void createIce();
    void createEnemies();
    std::vector<Point> enemyCentres() const;
    void stopMovers();
    void onTickHitsIce(CatapultBullet& tick);
    void onTickHitsBug(CatapultBullet& tick) const;

    // The hits needed to break the ice, and also the frame's target score.
    int _iceLife = 0;
    int _totalEnemies = 0;
    double _enemyDamage = 0;
    Ref<Obj11Ice> _ice;
    std::vector<Ref<Enemy>> _enemies;
};

}  // namespace vorlax
