#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// A mini-game with a physics space, which lives from `init` to `purge` and steps from `enter` on.
class AbstractPhysGame : public AbstractGame {
public:
    using AbstractGame::AbstractGame;
    ~AbstractPhysGame() override;

    void init(const GameSettings& settings) override;
    void advanceTime(double seconds) override;
    void stop() override;
    /// An override stops its movers first; this then takes the space down.
    void purge() override;

    /// Set before `init`, it outlines the bodies over the game.
    bool shouldDrawDebug() const { return _shouldDrawDebug; }
    void setShouldDrawDebug(bool draw) { _shouldDrawDebug = draw; }

protected:
    virtual void createPhysSpace();
    void onDispose() override;

    /// Listens for the player's object, the contact's first body, meeting a body with the other tag.
    void onHero(Interaction interaction, physics::CbType other, std::function<void(const Contact&)> handler);
    /// Sparks and a beep whenever the player's object hits a wall.
    void beepOnWallHits(double volume);
    void removeDrag();

    Ref<physics::Space> _space;

private:
    void drawDebug();
    void destroyPhysSpace();

    bool _shouldDrawDebug = false;
    Ref<Sprite> _debug;
};

}  // namespace vorlax
