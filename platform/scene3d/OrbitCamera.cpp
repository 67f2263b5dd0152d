/*
 * Works out where the camera stands on its orbit: pan 180, tilt 0 and distance 100 give about (0,
 * 0, -100).
 */
#include "platform/scene3d/OrbitCamera.h"

#include <cmath>

#include "platform/core/Numbers.h"

namespace platform {

Vector3 OrbitCamera::position() const {
    const double pan = toRadians(panAngle);
    const double tilt = toRadians(tiltAngle);
    const double radius = distance * std::cos(tilt);
    return {radius * std::sin(pan), distance * std::sin(tilt) * heightFactor, radius * std::cos(pan)};
}

}  // namespace platform
