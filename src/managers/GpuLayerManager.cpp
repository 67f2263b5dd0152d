#include "managers/GpuLayerManager.h"

#include "G.h"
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
    layers._gpuFG->stage().add<VorlaxGpu>();
    layers.dispatchEventWith(Event::COMPLETE);
}

EventDispatcher& GpuLayerManager::eventDispatcher() {
    create();
    return self();
}

void GpuLayerManager::onDispose() {
    // Screens being purged may still ask for either layer, so the references stay.
    if (_gpuFG) _gpuFG->dispose();
    if (_gpuBG) _gpuBG->dispose();
    Manager::onDispose();
}

}  // namespace vorlax
