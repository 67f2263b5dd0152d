#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// The tick as a ball that keeps its speed, whatever it bounces off. It joins the space when it is fired.
class Ball : public Sprite, public IAnimatable {
public:
    static constexpr std::string_view BALL_DEAD = "ball_dead";

    Ball(double size, double startSpeed, double maxSpeed);

    /// Also makes this the point that the ball returns to.
    void postion(double newX, double newY);
    /// Sets off in that direction.
    void fire(double vx, double vy);
    void advanceTime(double seconds) override;
    /// A tenth faster, unless the top speed has been reached.
    void increaseSpeed();

    void activate();
    void dead();
    void kill() { _killed = true; }
    /// Turns red, and returns to be fired again.
    void showHit();
    void returnToCenter();
    /// Leaves play, floating off the top of the stage.
    void stop();

    void setMaterial(const Material& material) { _body->setMaterial(material); }
    void setCollisionGroup(int group) { _body->setFilter(group, _body->shapes().front().mask); }
    void setCollisionMask(int mask) { _body->setFilter(_body->shapes().front().group, mask); }

    double radius() const { return _radius; }
    double speed() const { return _baseSpeed; }
    Body& body() const { return *_body; }

    bool active = false;
    bool fired = false;

protected:
    /// For a ball of another material.
    Ball(double size, double startSpeed, double maxSpeed, const Material& material);

    /// Fires the ball again after it has returned.
    virtual void addBackToPhysSpace();

    double _baseSpeed;
    double _maxSpeed;
    double _radius;
    Ref<Body> _body;
    bool _killed = false;
    Ref<Image> _gold;
    Ref<Image> _red;
    Point _returnPoint;

private:
    void setPhysics(const Material& material);
    void leavePlay();
};

}  // namespace vorlax
