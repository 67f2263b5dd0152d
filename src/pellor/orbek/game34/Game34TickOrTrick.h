#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game34/I34TickOrTrick.h"
#include "pellor/orbek/game34/Obj34Scenery.h"

namespace vorlax {

/// Drag enough ticks from the portal's stream onto the platform, before they can no longer be told from the
/// tricks. It runs until its host ends it.
class Game34TickOrTrick : public AbstractGame {
public:
    using Items = std::vector<Ref<I34TickOrTrick>>;

    Game34TickOrTrick(Ref<WorldDO> world, int duration)
        : AbstractGame("game34", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    /// Closes the portal. Touches are taken for three seconds more, but what they collect does not last.
    void stop() override;
    void advanceTime(double seconds) override;
    bool hasWon() override { return count() >= _targetScore; }

    int count() const { return _platformTop->score(); }
    /// In the order of their release.
    const Items& itemsInFlight() const { return _activeTicksAndTricks; }
    Point platformPoint() const;

private:
    void setupGame() override;
    void createPool();
    void createPlatform();

    void emit();
    void releaseItem();
    void onCollected(const I34TickOrTrick& item);
    void onDead(const I34TickOrTrick& item);

    int _emissionRate = 0;
    int _tickCountdown = 0;
    int _tickLife = 0;
    int _targetScore = 0;

    /// The pool of items that wait, used as a stack.
    Items _ticksAndTricks;
    Items _activeTicksAndTricks;
    int _emitionCount = 0;
    bool _canEmit = true;
    bool _wonForArcadeScore = false;

    Ref<Obj34Portal> _portal;
    Ref<Obj34PlatformTop> _platformTop;
};

}  // namespace vorlax
