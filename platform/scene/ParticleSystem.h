#pragma once

#include <limits>
#include <string_view>

#include "platform/gpu/Texture.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Juggler.h"

namespace platform {

/// An emitter described in the Particle Designer format. It moves only while it is on a `Juggler`, takes no
/// touches, and sends `Event::COMPLETE` when the last particle has died.
class ParticleSystem : public DisplayObject, public IAnimatable {
public:
    /// Throws, naming `fileName`, when the description is malformed.
    ParticleSystem(std::string_view description, Ref<Texture> texture,
                   std::string_view fileName = "particles");

    void start(double seconds = std::numeric_limits<double>::infinity());
    /// Particles that are out finish their flight, unless they are cleared.
    void stop(bool clearParticles = false);
    bool isEmitting() const;
    int numParticles() const;
    void advanceTime(double seconds) override;

    double emitterX = 0, emitterY = 0;
    double emitterXVariance = 0, emitterYVariance = 0;
    double speed = 0;
};

}  // namespace platform
