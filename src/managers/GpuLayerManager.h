#pragma once

#include "platform/scene/Layer.h"
#include "stavel/core/Manager.h"

namespace vorlax {

class BackgroundFader;

/// Owns the two 2D layers, between which the 3D box is drawn.
class GpuLayerManager : public Manager<GpuLayerManager> {
public:
    using Manager::Manager;

    /// Builds and starts both layers, the background first. Sends "complete" on `eventDispatcher` once both
    /// have their root, which is before it returns.
    static void init(Stage& stage);

    /// The backdrops and the warp effect.
    static Layer& gpuBG() { return *self()._gpuBG; }
    /// The screens and the games; its juggler is the clock of a running game.
    static Layer& gpuFG() { return *self()._gpuFG; }
    /// The background layer's root.
    static BackgroundFader& bgFader();

    /// There from the first call on, so that it can be listened to before `init`.
    static EventDispatcher& eventDispatcher();

private:
    void disposeLayers();

    Ref<Layer> _gpuBG;
    Ref<Layer> _gpuFG;
    Ref<BackgroundFader> _bgFader;
};

}  // namespace vorlax
