#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// A tick that the catapult fires. It goes round from free to loaded, flying, dead and free again.
class CatapultBullet : public EventDispatcher, public IAnimatable {
public:
    static constexpr std::string_view BULLET_DEAD = "bullet_dead";
    static constexpr double DEFAULT_LIFE = 180;

    /// `life` counts frames of flight; 0 means the default.
    CatapultBullet(Ref<Texture> texture, int group, double life, double radius);

    /// Puts it into play, at rest and ready to be dragged.
    void activate();
    void fire(double vx, double vy);
    void advanceTime(double seconds) override;
    void postion(double x, double y);
    void tweenTo(double x, double y, double seconds = 0.5, bool allowMovementAfter = true);

    /// A flying tick with no life left is killed at its next frame.
    void reduceLife(double amount = 20) { _life -= amount; }
    /// Stops it from dying of age.
    void setKeepAlive(bool keepAlive) { _keepAlive = keepAlive; }
    /// What is left of its speed after each frame.
    void setFriction(double friction) { _friction = friction; }
    /// Draws it towards the centre of a spinning body.
    void stick(Body& body) { _connected = &body; }
    void unstick() { _connected = nullptr; }

    // The ways of ending, all of which lead to `dead`.

    void remove(double delay = 0);
    void explode(double delay = 0);
    void kill();
    void dead();

    const Ref<Image>& display() const { return _display; }
    const Ref<Body>& body() const { return _body; }
    double radius() const { return _body->shapes().front().radius; }
    int group() const { return _group; }
    bool isMoving() const;
    bool isFree() const { return !active && !fired; }

    bool active = false;
    bool fired = false;

private:
    void pullTowardsConnected();

    Ref<Image> _display;
    Ref<Body> _body;
    Ref<Body> _connected;
    double _friction = 1;
    double _life = 0;
    double _startLife;
    int _group;
    bool _keepAlive = false;
    bool _dead = false;
};

}  // namespace vorlax
