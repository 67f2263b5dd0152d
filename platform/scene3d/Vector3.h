#pragma once

namespace platform {

/// x grows rightwards, y upwards and z away from the viewer.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

}  // namespace platform
