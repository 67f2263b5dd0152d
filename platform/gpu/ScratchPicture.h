#pragma once

#include "platform/gpu/Batcher.h"

namespace platform {

class GpuContext;

/// A transparent off-screen picture of a part of the stage. From its making until `finish`, the batcher draws
/// into it.
class ScratchPicture {
public:
    ScratchPicture(GpuContext& gpu, const Rectangle& area, double pixelsPerUnit);
    ScratchPicture(const ScratchPicture&) = delete;
    ScratchPicture& operator=(const ScratchPicture&) = delete;
    ~ScratchPicture();

    /// The standard deviations are in stage units.
    void blur(Point sigma);
    /// Goes back to the surface that was drawn into before, and lays the picture on it.
    void finish(Point offset, const ColorMatrix& matrix, double alpha, BlendMode blendMode);

private:
    Surface surfaceOf(const RenderTarget& target) const;

    GpuContext& _gpu;
    Surface _outer;
    Point _origin;
    double _pixelsPerUnit;
    RenderTarget* _target = nullptr;
};

}  // namespace platform
