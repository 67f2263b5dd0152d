#pragma once

#include "platform/scene/ParticleSystem.h"

namespace vorlax {
using namespace platform;

/// The three particle effects, each a description and its picture.
struct GameParticles {
    static constexpr const char* WinPlosionPex = "assets/particles/WinPlosionPex.pex";
    static constexpr const char* WinPlosionTex = "assets/particles/WinPlosionTex.png";
    static constexpr const char* WarpSpeedPex = "assets/particles/WarpSpeedPex.pex";
    static constexpr const char* WarpSpeedTex = "assets/particles/WarpSpeedTex.png";
    static constexpr const char* PowerupPex = "assets/particles/PowerupPex.pex";
    static constexpr const char* PowerupTex = "assets/particles/PowerupTex.png";

    /// A new system, not yet started and on no juggler. Throws, naming the file, when one cannot be used.
    static Ref<ParticleSystem> create(const char* pex, const char* tex);
};

}  // namespace vorlax
