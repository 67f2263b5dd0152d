#pragma once

#include <string_view>

#include "platform/gpu/BlendMode.h"

namespace platform {

/// Each channel runs from 0 to 1.
struct ParticleColor {
    double red = 0, green = 0, blue = 0, alpha = 0;
};

/// The values of an emitter, in pixels, seconds and radians. A new particle takes each value plus or minus up
/// to its variance.
struct ParticleSettings {
    enum class EmitterType { Gravity, Radial };

    /// Reads the Particle Designer format. Throws, naming `fileName`, when the description is malformed.
    static ParticleSettings parse(std::string_view description, std::string_view fileName);

    EmitterType emitterType = EmitterType::Gravity;
    double emitterX = 0, emitterY = 0;
    double emitterXVariance = 0, emitterYVariance = 0;
    int maxNumParticles = 0;
    double lifespan = 0, lifespanVariance = 0;
    double startSize = 0, startSizeVariance = 0;
    double endSize = 0, endSizeVariance = 0;
    double emitAngle = 0, emitAngleVariance = 0;
    double startRotation = 0, startRotationVariance = 0;
    double endRotation = 0, endRotationVariance = 0;
    ParticleColor startColor, startColorVariance;
    ParticleColor endColor, endColorVariance;
    /// `Normal` or `Add`.
    BlendMode particleBlendMode = BlendMode::Normal;

    // Gravity emitters only.
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial emitters only.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

}  // namespace platform
