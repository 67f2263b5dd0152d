#pragma once

#include <vector>

#include "platform/gpu/Texture.h"
#include "platform/scene3d/Vector3.h"

namespace platform {

struct Material {
    Ref<Texture> diffuse;
    /// A material with both of these is lit; any other shows its diffuse map as it is.
    Ref<Texture> specular;
    /// In tangent space, with green pointing to the top of the picture.
    Ref<Texture> normals;
};

/// An opaque body of flat, textured rectangles. Disposing it takes it out of its view.
class Mesh : public Object {
public:
    /// A rectangle, as seen from the side on which it shows.
    struct Face {
        Vector3 centre;
        /// From the centre to the middle of the right and of the top edge.
        Vector3 right, up;
        /// How often the texture repeats across and down.
        Point tiles{1, 1};
    };

    Mesh(std::vector<Face> faces, Material material)
        : _faces(std::move(faces)), _material(std::move(material)) {}

    /// Centred on its origin, with the whole texture on each side.
    static Ref<Mesh> cube(double side, Material material);
    /// Centred on its origin and facing up.
    static Ref<Mesh> plane(double width, double depth, Point tiles, Material material);

    const std::vector<Face>& faces() const { return _faces; }
    const Material& material() const { return _material; }

    double x = 0, y = 0, z = 0;
    /// Degrees about the vertical axis.
    double rotationY = 0;

private:
    void onDispose() override { _material = {}; }

    std::vector<Face> _faces;
    Material _material;
};

}  // namespace platform
