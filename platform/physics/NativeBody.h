#pragma once

#include "platform/physics/Body.h"

class b2Body;
class b2MouseJoint;
class b2World;

namespace platform::physics {

/// A body's counterpart in Box2D, for as long as the body is in a space. Private to this library: it converts
/// pixels to metres and keeps from Box2D everything that would make it abort.
class NativeBody {
public:
    /// Box2D's density for each unit of the game's.
    static constexpr double kDensityScale = 40;

    NativeBody(Body& body, b2World& world, b2Body& ground, double pixelsPerMetre);
    NativeBody(const NativeBody&) = delete;
    ~NativeBody();

    static Body& of(b2Body& native);

    /// What a joint asks for in the coming step.
    void pin(Point worldAnchor, Point localAnchor, bool stiff);
    void beforeStep(double linearDrag, double angularDrag);
    void afterStep();

    /// Whether a sensor of this body overlaps a solid shape of the other, or was crossed by it in this step.
    bool senses(const NativeBody& other) const;

private:
    struct Pin {
        Point world;
        Point local;
        bool stiff;
    };

    void rejectBadNumbers();
    void updateType();
    void buildFixtures();
    void addFixture(const Shape& shape, double densityFactor);
    void updateSpring();
    void dropSpring();

    Body& _body;
    b2World& _world;
    b2Body& _ground;
    b2Body* _native;
    b2MouseJoint* _spring = nullptr;
    Point _springAnchor;
    std::optional<Pin> _pin;
    double _scale;
    Point _stepStart;
};

}  // namespace platform::physics
