#pragma once

#include <vector>

#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Sprite.h"

namespace vorlax {
using namespace platform;

/// Emitters for one kind of burst, built once so that a burst builds nothing.
class ParticlePool : public Object, public IAnimatable {
public:
    static constexpr int kDefaultEmitters = 10;

    /// A burst is dropped while every emitter is busy.
    void emit(double x, double y);
    void advanceTime(double seconds) override;

protected:
    /// A count of 0 gives five emitters. Throws unless the core asset set is loaded.
    ParticlePool(Sprite& container, int emitterCount, const ParticleSettings& burst);

private:
    void onDispose() override;

    std::vector<Ref<ParticleSystem>> _emitters;
};

/// Dark red particles that turn orange as they fade.
class ExplodeParticles : public ParticlePool {
public:
    explicit ExplodeParticles(Sprite& container, int emitterCount = kDefaultEmitters);
};

/// Small dark blue particles that turn cyan as they fade.
class SparksParticles : public ParticlePool {
public:
    explicit SparksParticles(Sprite& container, int emitterCount = kDefaultEmitters);
};

}  // namespace vorlax
