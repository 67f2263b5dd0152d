#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// The player's tick: gravity pulls it to the right, and the player steers it up and down.
class Obj64Tick : public Sprite, public IAnimatable {
public:
    /// As the tick sees them: `LEFT` is up the screen.
    static constexpr int LEFT = -1, STILL = 0, RIGHT = 1;

    /// `tickSpeed` is its greatest vertical speed.
    explicit Obj64Tick(double tickSpeed = 30);

    void setDirection(int direction) { _direction = direction; }
    void advanceTime(double seconds) override;
    void postion(double newX, double newY);
    void reset() { setScale(0); }

    Body& body() const { return *_body; }
    double radius() const { return _body->shapes().front().radius; }

private:
    double _topSpeed;
    int _direction = STILL;
    Ref<Body> _body;
};

/// The heavy bug that now and then blocks the way.
class Obj64Enemy : public Sprite, public IAnimatable {
public:
    explicit Obj64Enemy(Ref<Texture> texture, double radius = 10);

    /// It keeps its velocity.
    void postion(double newX, double newY);
    void show();
    void hide();
    void advanceTime(double) override { setPosition(_body->position); }

private:
    Ref<Body> _body;
};

/// The laser strip, held up by two bugs.
class Obj64Bugs : public Sprite {
public:
    Obj64Bugs(const Ref<Texture>& laser, const Ref<Texture>& glow, const Ref<Texture>& holder);

    void setPos(double newX, double newY);

private:
    Ref<Body> _body;
};

}  // namespace vorlax
