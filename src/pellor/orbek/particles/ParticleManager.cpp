/*
 * Passes each burst to the pool for its type and drives both pools from the foreground layer's
 * clock, with this sprite as the container for their emitters. init() has to come before the first
 * burst, and again after dispose().
 */
#include "pellor/orbek/particles/ParticleManager.h"

#include "managers/GpuLayerManager.h"
#include "pellor/orbek/particles/ParticlePool.h"

namespace vorlax {

ParticleManager& ParticleManager::inst() {
    create();
    return self();
}

void ParticleManager::init(bool enabled) {
    // Existing pools are kept, so a repeated call can switch the bursts on or off without
    // rebuilding.
    if (!_explosions) _explosions = make<ExplodeParticles>(*this);
    if (!_sparks) _sparks = make<SparksParticles>(*this);
    GpuLayerManager::gpuFG().juggler().add(this);
    _enabled = enabled;
}

void ParticleManager::emit(double x, double y, int type) {
    if (!_enabled) return;
    if (type == TYPE_SPARKS) _sparks->emit(x, y);
    if (type == TYPE_EXPLODE) _explosions->emit(x, y);
}

void ParticleManager::advanceTime(double seconds) {
    if (!_enabled) return;
    _explosions->advanceTime(seconds);
    _sparks->advanceTime(seconds);
}

void ParticleManager::dispose() {
    // emit() and advanceTime() rely on this flag alone before they use the pools.
    _enabled = false;
    removeChildren();
    disposeAndClear(_explosions);
    disposeAndClear(_sparks);
    endDependents();
    removeFromParent();
}

}  // namespace vorlax
