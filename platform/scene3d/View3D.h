#pragma once

#include <optional>

#include "platform/core/SnapshotList.h"
#include "platform/gpu/Program.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/OrbitCamera.h"

namespace platform {

class GpuContext;

struct DirectionalLight {
    /// Where the light travels to: by default from above the viewer's left shoulder.
    Vector3 direction{0.4, -0.55, 0.75};
    Color color = 0xFFFFFF;
    double diffuse = 1;
    Color ambientColor = 0xFFFFFF;
    double ambient = 0;
};

/// A 3D scene that fills the stage. It shares the context, so it never clears or presents.
class View3D {
public:
    explicit View3D(GpuContext& gpu) : _gpu(gpu) {}

    OrbitCamera& camera() { return *_camera; }
    /// The mesh stays until it is disposed.
    void add(Ref<Mesh> mesh) { _meshes.add(std::move(mesh)); }
    void render();

    DirectionalLight light;

private:
    void prepare();
    void draw(const Mesh& mesh);

    GpuContext& _gpu;
    Ref<OrbitCamera> _camera = make<OrbitCamera>();
    SnapshotList<Mesh> _meshes;
    std::optional<Program> _program;
};

}  // namespace platform
