#pragma once

#include "platform/physics/Body.h"

namespace platform::physics {

/// Ties a point of a body to a point of the world, while it is active and in the same space as the body.
/// Moving `worldAnchor` moves the body. Disposing the joint takes it out of its space.
class PivotJoint : public Object {
public:
    explicit PivotJoint(Ref<Body> body = nullptr) : body(std::move(body)) {}

    /// Joins a space, or with none leaves the present one.
    void setSpace(Arg<Space> space);
    void leaveSpace();

    Ref<Body> body;
    Point worldAnchor;
    Point bodyAnchor;
    bool active = false;
    /// A stiff joint puts the body on the anchor at every step; a soft one pulls it there like a spring.
    bool stiff = false;

private:
    friend class Space;

    void beforeStep() const;
    void onDispose() override { leaveSpace(); }

    Space* _space = nullptr;
};

}  // namespace platform::physics
