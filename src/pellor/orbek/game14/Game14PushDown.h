/*
 * Holds the state of the disc round: tuned numbers are read first, the disc and the bugs are built
 * from them, and the win is read from the disc each time rather than stored.
 */
#pragma once

#include "pellor/orbek/game14/Obj14Target.h"
#include "pellor/orbek/objects/CatapultGame.h"
#include "pellor/orbek/objects/Enemy.h"

namespace vorlax {

/// Fill every hole past the guards, then keep them filled against the attackers until time is up.
class Game14PushDown : public CatapultGame {
public:
    Game14PushDown(Ref<WorldDO> world, int duration)
        : CatapultGame("game14", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    void purge() override;
    // Needs the disc, so it may be called only after the game is set up.
    bool hasWon() override { return _target->getTotal() >= _targetScore; }

    const Obj14Target& target() const { return *_target; }
    const std::vector<Ref<Enemy>>& guards() const { return _guards; }
    const std::vector<Ref<Enemy>>& attackers() const { return _attackers; }

private:
    void setupGame() override;
    void createGuards();
    void createAttackers();
    void beginAttacks();
    void hideBugs();
    void onTickOverHole(CatapultBullet& tick, Obj14Hole& hole);
    void onTickLeavesHole(CatapultBullet& tick, const Obj14Hole& hole);
    void onTickHitsBug(CatapultBullet& tick, Enemy& bug) const;
    void updateScore();

    int _targetScore = 0;
    int _totalGuards = 0;
    int _totalAttackers = 0;
    double _attackerSpeed = 0;
    double _enemyDamage = 0;
    // Copied to each attacker; the guards do not use it.
    int _enemyLives = 0;
    // Set when the disc is first full and not cleared, so refilling a hole does not send the
    // attackers again.
    bool _attacksStarted = false;
    Ref<Obj14Target> _target;
    std::vector<Ref<Enemy>> _guards;
    std::vector<Ref<Enemy>> _attackers;
};

}  // namespace vorlax
