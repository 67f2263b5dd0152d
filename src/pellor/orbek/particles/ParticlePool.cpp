/*
 * Builds a fixed set of particle emitters inside a given container and lends an idle one to each
 * burst. The pool's owner has to call advanceTime(), which moves the particles and runs down the
 * burst time that makes an emitter idle again. The two derived pools differ only in their
 * settings.
 */
#include "pellor/orbek/particles/ParticlePool.h"

#include <algorithm>

#include "pellor/assets/PLRAssetStore.h"
#include "platform/core/Numbers.h"

namespace vorlax {

namespace {

constexpr const char* kDescription = "particles_tick_collision.xml";
constexpr int kEmittersForZero = 5;
constexpr double kBurstSeconds = 0.1;

// The variance spreads each value around its base: red starts at 0.4 give or take 0.4, so between
// 0 and 0.8. Alpha ends at 0 for a fade-out, and additive blending brightens particles where they
// overlap.
constexpr ParticleSettings kExplosion{
    .maxNumParticles = 50,
    .lifespan = 0.075,
    .lifespanVariance = 0.2,
    .startSize = 30,
    .startSizeVariance = 10,
    .emitAngleVariance = toRadians(360),
    .startColor = {0.4, 0.1, 0, 1},
    .startColorVariance = {0.4, 0, 0.2, 0},
    .endColor = {0.8, 0.6, 0, 0},
    .endColorVariance = {0, 0, 0.4, 0},
    .particleBlendMode = BlendMode::Add,
    .speed = 125,
    .radialAcceleration = 100,
};

// Shrinks from 12 to 2 while fading, where the explosion sets no end size of its own.
constexpr ParticleSettings kSparks{
    .maxNumParticles = 40,
    .lifespan = 0.05,
    .lifespanVariance = 0.2,
    .startSize = 12,
    .endSize = 2,
    .emitAngleVariance = toRadians(360),
    .startColor = {0, 0.1, 0.4, 1},
    .startColorVariance = {0, 0.1, 0.4, 0},
    .endColor = {0, 0.6, 0.8, 0},
    .endColorVariance = {0, 0.6, 0.8, 0},
    .particleBlendMode = BlendMode::Add,
    .speed = 100,
    .radialAcceleration = 100,
};

}  // namespace

ParticlePool::ParticlePool(Sprite& container, int emitterCount, const ParticleSettings& burst) {
    const Ref<PLRAssetManager>& assets = PLRAssetStore::coreAssets();
    const std::string* description = assets ? assets->getBytes(kDescription) : nullptr;
    const Ref<Texture> texture = assets ? assets->getTextureFromAtlas("particle") : nullptr;
    if (!description || !texture) throw std::runtime_error("The core asset set has not loaded the particles");

    if (emitterCount == 0) emitterCount = kEmittersForZero;
    for (int i = 0; i < emitterCount; ++i) {
        // Every emitter is made from the same description; viewing it as its settings lets the
        // next line replace those values with the burst's own.
        ParticleSettings& settings =
            *_emitters.emplace_back(container.add<ParticleSystem>(*description, texture, kDescription));
        settings = burst;
    }
}

void ParticlePool::emit(double x, double y) {
    // Searches from the last emitter back. Idle means no longer emitting, even if old particles
    // are still fading, so with ten emitters an eleventh burst within the same 0.1 seconds is
    // dropped.
    const auto idle = std::find_if(_emitters.rbegin(), _emitters.rend(),
                                   [](const auto& emitter) { return !emitter->isEmitting(); });
    if (idle == _emitters.rend()) return;
    // The source moves, not the display object, so that particles still fading stay where they are.
    ParticleSystem& emitter = **idle;
    emitter.emitterX = x;
    emitter.emitterY = y;
    emitter.start(kBurstSeconds);
}

void ParticlePool::advanceTime(double seconds) {
    for (const Ref<ParticleSystem>& emitter : _emitters) emitter->advanceTime(seconds);
}

void ParticlePool::onDispose() {
    // The list is emptied before the emitters are disposed of, so a later emit() finds none to
    // start.
    for (const Ref<ParticleSystem>& emitter : std::exchange(_emitters, {})) emitter->dispose();
}

ExplodeParticles::ExplodeParticles(Sprite& container, int emitterCount)
    : ParticlePool(container, emitterCount, kExplosion) {}

SparksParticles::SparksParticles(Sprite& container, int emitterCount)
    : ParticlePool(container, emitterCount, kSparks) {}

}  // namespace vorlax
