/*
 * Keeps a joint in the list of at most one space, and before a step hands its anchors to the
 * body's Box2D counterpart.
 */
#include "platform/physics/PivotJoint.h"

#include "platform/physics/NativeBody.h"
#include "platform/physics/Space.h"

namespace platform::physics {

void PivotJoint::setSpace(Arg<Space> space) {
    leaveSpace();
    if (!space.get() || space->isDisposed() || isDisposed()) return;
    _space = space.get();
    _space->_joints.emplace_back(this);
}

void PivotJoint::leaveSpace() {
    // `_space` is cleared before the erase, which may drop the last reference to this joint.
    if (_space) std::erase(std::exchange(_space, nullptr)->_joints, this);
}

void PivotJoint::beforeStep() const {
    if (active && body && body->space() == _space) body->_native->pin(worldAnchor, bodyAnchor, stiff);
}

}  // namespace platform::physics
