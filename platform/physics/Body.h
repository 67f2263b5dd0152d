#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Shape.h"

namespace platform::physics {

class NativeBody;
class Space;

enum class BodyType { Static, Kinematic, Dynamic };

/// A tag by which listeners choose bodies; 0 is no tag.
using CbType = int;

/// A rigid body, in pixels, seconds and radians. Its fields may be set or tweened at any time: the space
/// reads them before each step and writes them after it. Disposing it takes it out of its space.
class Body : public Object {
public:
    explicit Body(BodyType type = BodyType::Dynamic, std::vector<Shape> shapes = {});
    ~Body() override;

    /// Joins a space, or with none leaves the present one.
    void setSpace(Arg<Space> space);
    void leaveSpace();
    Space* space() const { return _space; }

    const std::vector<Shape>& shapes() const { return _shapes; }
    void setShapes(std::vector<Shape> shapes);
    void translateShapes(Point offset);
    void setMaterial(const Material& material);
    void setFilter(int group, int mask = ~0);
    Point localCentreOfMass() const;

    /// Says what kind of game object the body stands for, and which. The body ends with that object.
    void setUserData(std::string_view kind, Owner target);
    std::string_view userType() const { return _userType; }
    /// The game object, if it is a `T`.
    template <class T>
    T* target() const {
        return dynamic_cast<T*>(_target);
    }

    double mass() const;
    /// Changes the velocity by `impulse` over the mass.
    void applyImpulse(Point impulse);
    Point worldToLocal(Point world) const { return (world - position).rotated(-rotation); }

    BodyType type;
    CbType cbType = 0;
    Point position;
    Point velocity;
    double rotation = 0;
    double angularVel = 0;
    /// A dynamic body that may not move is pushed by nothing, and turns only at its `angularVel`.
    bool allowMovement = true;
    bool allowRotation = true;
    /// Keeps a fast body from passing through other moving bodies between two steps.
    bool isBullet = false;
    /// Replaces the mass that the shapes' densities give.
    std::optional<double> statedMass;
    /// For a traced body: from its origin to its picture's top left corner.
    Point graphicOffset;

private:
    friend class NativeBody;
    friend class PivotJoint;
    friend class Space;

    void onDispose() override;

    std::vector<Shape> _shapes;
    bool _shapesChanged = true;
    std::string_view _userType;
    Object* _target = nullptr;
    Space* _space = nullptr;
    std::unique_ptr<NativeBody> _native;
};

}  // namespace platform::physics
