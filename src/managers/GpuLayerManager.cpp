#include "managers/GpuLayerManager.h"

#include "G.h"
#include "components/BackgroundFader.h"
#include "gpuStates/VorlaxGpu.h"
#include "states/RenderManager.h"

namespace vorlax {
namespace {

Ref<Layer> startLayer(const Stage& size) {
    auto layer = make<Layer>(G::renderManager->gpuProxy(), size.stageWidth(), size.stageHeight());
    layer->start();
    return layer;
}

}  // namespace

void GpuLayerManager::init(Stage& stage) {
    create();
    GpuLayerManager& layers = self();
    layers._gpuBG = startLayer(stage);
    layers._gpuFG = startLayer(stage);
    // The screens go first, while every manager that their purging calls is still there.
    Runtime::current().addEventListener(Runtime::EXITING, &layers, &GpuLayerManager::disposeLayers);
    layers._bgFader = layers._gpuBG->stage().add<BackgroundFader>(layers._gpuBG->juggler());
    layers._gpuFG->stage().add<VorlaxGpu>();
    layers.dispatchEventWith(Event::COMPLETE);
}

BackgroundFader& GpuLayerManager::bgFader() {
    return *self()._bgFader;
}

EventDispatcher& GpuLayerManager::eventDispatcher() {
    create();
    return self();
}

void GpuLayerManager::disposeLayers() {
    // Screens being purged may still ask for either layer, so the references stay.
    _gpuFG->dispose();
    _gpuBG->dispose();
}

}  // namespace vorlax
