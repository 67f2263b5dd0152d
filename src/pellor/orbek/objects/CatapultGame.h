#pragma once

#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/objects/Catapult.h"

namespace vorlax {

/// What the four games of the first world share: the catapult on its platform at the left, and its ticks.
class CatapultGame : public AbstractPhysGame {
public:
    using AbstractPhysGame::AbstractPhysGame;

    void start() override;
    void stop() override;
    void purge() override;

    const Catapult& catapult() const { return *_catapult; }

protected:
    /// A game's own defaults for the catapult's tuning values.
    struct Station {
        double maxPull;
        double reloadDelay;
        double bulletLife;
        int totalBullets = Catapult::kUnlimited;
    };
    using TickHandler = std::function<void(CatapultBullet& tick, Body& other)>;

    /// Adds the platform and then the catapult, with its first tick loaded. The frame has to exist.
    void createPlayers(const Station& defaults);
    /// Puts the strip of tiles at the very back.
    void createFloor();
    /// Moves a child of the root sprite to just below another.
    void putBelow(Arg<DisplayObject> child, Arg<DisplayObject> above);
    void onTick(Interaction interaction, physics::CbType other, TickHandler handler);

    Ref<Image> _platform;
    Ref<Catapult> _catapult;
};

}  // namespace vorlax
