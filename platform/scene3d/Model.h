#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene3d/Vector3.h"

namespace platform {

/// The triangles of a model file. A plain value, usable on any thread.
struct Model {
    static constexpr std::string_view kExtension = ".obj";

    /// The normal and the texture coordinates are zero where the file gives none.
    struct Corner {
        Vector3 position;
        Vector3 normal;
        Point texCoords;
    };

    /// Reads an OBJ file without its materials. Throws, naming `fileName`, when it is malformed or has no
    /// faces.
    static Model parse(std::string_view text, std::string_view fileName);

    /// Three to a triangle.
    std::vector<Corner> corners;
};

}  // namespace platform
