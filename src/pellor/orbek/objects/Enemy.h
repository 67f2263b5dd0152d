#pragma once

#include <optional>

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// A bug that gets in the tick's way. Every way of moving it moves an anchor, which its body follows on a
/// spring. It passes through walls and other bugs, and starts locked in place.
class Enemy : public Sprite, public IAnimatable {
public:
    explicit Enemy(Ref<Texture> texture, double radius = 10);

    void advanceTime(double seconds) override;
    void postion(double newX, double newY);

    /// Orbits at `speed` degrees a frame, reversing at once and then every few seconds.
    void rotateAroundPoint(Point pivot, double speed, double distance, double startAngle);
    void rotateAroundBody(const Body& body, double speed, double distance, double startAngle);
    /// The angles, in degrees, past which the orbit also reverses.
    void setRotationLimits(double min, double max);
    void moveUpAndDown(double amplitude, double time = 2, double delay = 0);
    /// Sweeps to the point, jumps back and sweeps again, for ever.
    void moveToPoint(double toX, double toY, double time, double delay);
    void breakJoint() { _joint->active = false; }
    void restoreJoint();

    void popup();
    void popdown();
    void walk() { visible = true; }
    void blink() { visible = true; }

    double radius() const { return _radius; }
    const Body& body() const { return *_body; }
    /// Turns the picture alone.
    void setGraphicRotation(double radians) { _bug->rotation = radians; }

    /// Degrees a frame, easing towards the orbit's speed.
    double rotationVelocity = 0;
    int lives = 0;

    /// The round the anchor goes, in degrees.
    struct Orbit {
        Point pivot;
        double speed;
        double distance;
        double angle;
        double minAngle = -360;
        double maxAngle = 360;
    };
    const std::optional<Orbit>& orbit() const { return _orbit; }

protected:
    /// Unlocks the body and has it follow the anchor.
    void release();
    void leaveSpace();

    Ref<Body> _body;
    Ref<Image> _bug;
    Ref<PivotJoint> _joint;

private:
    void followOrbit();
    void reverse();

    double _radius;
    std::optional<Orbit> _orbit;
    Ref<Tween> _reversal;
};

}  // namespace vorlax
