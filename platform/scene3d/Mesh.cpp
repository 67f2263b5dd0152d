/*
 * Builds two stock meshes out of flat faces, each given by its centre and two half edges.
 */
#include "platform/scene3d/Mesh.h"

namespace platform {

Ref<Mesh> Mesh::cube(double side, Material material) {
    const double r = side / 2;
    // Up cross right must point outwards, as View3D takes its normals from it: the near face gives
    // (0, r, 0) x (r, 0, 0) = (0, 0, -r * r).
    std::vector<Face> faces{
        {{0, 0, -r}, {r, 0, 0}, {0, r, 0}},   // near
        {{0, 0, r}, {-r, 0, 0}, {0, r, 0}},   // far
        {{-r, 0, 0}, {0, 0, -r}, {0, r, 0}},  // left
        {{r, 0, 0}, {0, 0, r}, {0, r, 0}},    // right
        {{0, r, 0}, {r, 0, 0}, {0, 0, r}},    // top
        {{0, -r, 0}, {r, 0, 0}, {0, 0, -r}},  // bottom
    };
    return make<Mesh>(std::move(faces), std::move(material));
}

Ref<Mesh> Mesh::plane(double width, double depth, Point tiles, Material material) {
    return make<Mesh>(std::vector<Face>{{{}, {width / 2, 0, 0}, {0, 0, depth / 2}, tiles}},
                      std::move(material));
}

}  // namespace platform
