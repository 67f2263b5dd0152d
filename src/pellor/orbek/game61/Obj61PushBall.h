#pragma once

#include "Engine.h"
#include "G.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// A tick that is dragged and let go. Whenever it dies, it is back at its start point at once.
class Obj61PushBall : public Sprite, public IAnimatable {
public:
    static constexpr std::string_view BALL_DEAD = "ball_dead";
    static constexpr std::string_view BALL_LAUNCHED = "ball_launched";
    /// Frames, times the scale factor.
    static constexpr double DEFAULT_LIFE = 480;

    /// `life` counts frames of flight; 0 means the default.
    explicit Obj61PushBall(double life);

    /// Also makes this its start point.
    void postion(double newX, double newY);
    /// A drag that takes it past this line lets go by itself.
    void setDeadX(double releaseX) { _deadX = releaseX; }
    void advanceTime(double seconds) override;

    void dead();
    void explode(double delay = 0);
    void reset();

    /// Left and right as the tick sees them, flying to the right: up and down the screen. A design point per
    /// second each frame, so that steering bends a flight alike on every screen.
    void moveLeft() { _body->velocity.y -= G::stageScale; }
    void moveRight() { _body->velocity.y += G::stageScale; }
    void reduceLife(double amount = 20) { _life -= amount; }
    /// Fixes it where it is.
    void lock() { _body->allowMovement = _body->allowRotation = false; }
    void setFriction(double friction) { _friction = friction; }
    void setKeepAlive(bool keepAlive) { _lifeReduction = keepAlive ? 0 : 1; }

    double radius() const { return _radius; }
    Body& body() const { return *_body; }
    /// Faster than a tenth of a design point per second.
    bool isMoving() const {
        const double still = 0.1 * G::stageScale;
        return std::abs(_body->velocity.x) > still || std::abs(_body->velocity.y) > still;
    }

    bool active = false;
    bool released = false;

private:
    void onTouch(TouchEvent& event);
    void release();
    void doExplode();

    Ref<Body> _body;
    Ref<PivotJoint> _joint;
    Point _start;
    double _radius;
    double _deadX = 0;
    double _friction = 1;
    double _startLife;
    double _life = 0;
    double _lifeReduction = 1;
};

}  // namespace vorlax
