#pragma once

#include "G.h"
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
        /// The stage pixels in a design pixel of the pull, the platform's place and the ticks, for a game
        /// whose field counts in one unit (`Catapult::setDesignPixel`).
        std::optional<double> designPixel;
    };
    using TickHandler = std::function<void(CatapultBullet& tick, Body& other)>;

    /// Adds the platform and then the catapult, with its first tick loaded. The frame has to exist.
    void createPlayers(const Station& defaults);
    /// A design pixel of a field that is sized from the stage's height.
    double heightPixel() const { return _stageHeight / G::ORIGINAL_HEIGHT; }
    /// Puts the strip of tiles at the very back.
    void createFloor();
    /// Moves a child of the root sprite to just below another.
    void putBelow(Arg<DisplayObject> child, Arg<DisplayObject> above);
    void onTick(Interaction interaction, physics::CbType other, TickHandler handler);

    Ref<Image> _platform;
    Ref<Catapult> _catapult;
};

}  // namespace vorlax
