#pragma once

#include "Engine.h"
#include "pellor/orbek/core/PhysGlobals.h"

namespace vorlax {

/// The hollow cog, as high as the play area, inside which the ball bounces.
class Obj31Platform : public Image {
public:
    Obj31Platform(const Rectangle& innerRect, Ref<Texture> texture);

    void postion(double newX, double newY);
    /// Turns the picture as the body is turned.
    void update() { rotation = _body->rotation; }

    /// Radians per second, positive clockwise on the screen.
    double angularVelocity() const { return _body->angularVel; }
    void setAngularVelocity(double radiansPerSecond) { _body->angularVel = radiansPerSecond; }

    const Ref<Body>& body() const { return _body; }
    double radius() const { return _radius; }

private:
    double _radius;
    Ref<Body> _body;
};

/// A lamp on the cog's inner rim. Its origin is the cog's centre, so turning it carries it round.
class Obj31Light : public Sprite {
public:
    /// `distance` is in stage pixels; `scale` is the cog's.
    Obj31Light(Ref<Texture> activeTexture, Ref<Texture> inactiveTexture, double distance, double degrees,
               double scale);

    void follow(const Body& cog);
    void toggleActive();
    bool isActive() const { return _lit->visible; }
    double startRotation() const { return _startRotation; }
    const Body& body() const { return *_body; }

private:
    double _startRotation;
    Ref<Image> _lit;
    Ref<Body> _body;
};

}  // namespace vorlax
