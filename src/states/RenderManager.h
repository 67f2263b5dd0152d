#pragma once

#include "platform/gpu/GpuContext.h"
#include "platform/runtime/Runtime.h"
#include "stavel/core/State.h"

namespace vorlax {

/// The last start-up state: it has the 3D box and the two 2D layers built, and then drives every frame.
class RenderManager : public State {
public:
    /// Makes itself `G::renderManager`.
    RenderManager();

    /// Where the GPU context comes from.
    Runtime& gpuManager() const { return Runtime::current(); }
    /// The one context that all three drawing layers share.
    GpuContext& gpuProxy() const { return gpuManager().gpu(); }

private:
    void onReady() override;
    void onContextCreated();
    void onOrbekReady();
    void onLayersReady();
    void onEnterFrame();
};

}  // namespace vorlax
