#pragma once

#include <vector>

#include "platform/gpu/Batcher.h"
#include "platform/scene/DisplayObject.h"

namespace platform {

class GpuContext;

/// What a node takes over from its ancestors.
struct PaintState {
    Matrix transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Auto;

    /// `inner`, which is relative to this state, made absolute.
    PaintState nest(const PaintState& inner) const {
        return {inner.transform.then(transform), alpha * inner.alpha,
                inner.blendMode == BlendMode::Auto ? blendMode : inner.blendMode};
    }
};

/// The drawing of a flattened sprite, in the sprite's coordinates.
struct Recording {
    struct Step {
        QuadVertices quad;
        Brush brush;
        /// Keeps the brush's texture alive.
        Ref<Texture> texture;
        PaintState state;
        /// Drawn in place of the quad: filters and clips cannot be put into a batch.
        Ref<DisplayObject> liveObject;
    };

    std::vector<Step> steps;
    bool isTaken = false;
};

/// Walks the scene graph and hands its quads to the batcher.
class Painter {
public:
    explicit Painter(GpuContext& gpu);

    GpuContext& gpu() { return _gpu; }
    const Surface& surface() const { return _batcher.surface(); }

    void paintObject(DisplayObject& object, const PaintState& parentState);
    /// The object without its filter; `state` is the object's own.
    void paintUnfiltered(DisplayObject& object, const PaintState& state);
    void paintQuad(const QuadVertices& quad, const Brush& brush, const PaintState& state);

    void record(const std::vector<Ref<DisplayObject>>& objects, Recording& recording);
    void replay(const Recording& recording, const PaintState& state);

private:
    void paintPlaced(DisplayObject& object, const PaintState& state);

    GpuContext& _gpu;
    Batcher& _batcher;
    Recording* _recording = nullptr;
};

}  // namespace platform
