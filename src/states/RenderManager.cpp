#include "states/RenderManager.h"

#include "G.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "platform/gpu/Texture.h"

namespace vorlax {
namespace {

constexpr Color kClearColor = 0x000000;
/// On the display list the logo comes straight after the document class.
constexpr int kLogoIndex = 1;

}  // namespace

RenderManager::RenderManager() {
    G::renderManager = this;
}

void RenderManager::onReady() {
    State::onReady();
    Layer::multitouchEnabled = true;
    // Before the layers make their first texture.
    Texture::restoresLostContext = gpuManager().device().manufacturer.find("iOS") == std::string::npos;
    // The runtime has had the context since the logo, so there is nothing to wait for.
    onContextCreated();
}

void RenderManager::onContextCreated() {
    OrbekManager::eventDispatcher().once(Event::COMPLETE, this, [this] { onOrbekReady(); });
    OrbekManager::init(*this);
}

void RenderManager::onOrbekReady() {
    GpuLayerManager::eventDispatcher().once(Event::COMPLETE, this, [this] { onLayersReady(); });
    GpuLayerManager::init(*stage());
}

void RenderManager::onLayersReady() {
    addEventListener(Event::ENTER_FRAME, this, &RenderManager::onEnterFrame);
    stage()->removeChildAt(kLogoIndex, true);
    // Without the logo, this frame would otherwise be a white flash.
    onEnterFrame();
}

void RenderManager::onEnterFrame() {
    gpuProxy().clear(kClearColor);
    GpuLayerManager::gpuBG().nextFrame();
    OrbekManager::nextFrame();
    GpuLayerManager::gpuFG().nextFrame();
    gpuProxy().present();
}

}  // namespace vorlax
