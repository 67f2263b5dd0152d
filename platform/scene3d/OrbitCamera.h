#pragma once

#include "platform/core/Object.h"
#include "platform/scene3d/Vector3.h"

namespace platform {

/// A camera that circles the origin and always looks at it.
class OrbitCamera : public Object {
public:
    Vector3 position() const;

    /// Degrees. At a pan of 180 the camera looks along the z axis; a positive tilt raises it.
    double panAngle = 0;
    double tiltAngle = 0;
    double distance = 100;
    /// Stretches the orbit upwards.
    double heightFactor = 2;
    /// From the top of the view to its bottom, in degrees.
    double fieldOfView = 60;
};

}  // namespace platform
