#pragma once

#include <limits>
#include <string_view>

#include "platform/core/Random.h"
#include "platform/gpu/Texture.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Juggler.h"
#include "platform/scene/ParticleSettings.h"

namespace platform {

/// An emitter described in the Particle Designer format. It moves only while it is on a `Juggler`, takes no
/// touches, and sends `Event::COMPLETE` when the last particle has died.
class ParticleSystem : public DisplayObject, public IAnimatable, public ParticleSettings {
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
    void paint(Painter& painter, const PaintState& state) override;

protected:
    void onDispose() override;

private:
    struct Particle {
        double age = 0;
        double life = 0;
        Point origin, position, velocity;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double startRadius = 0, angle = 0, turnRate = 0;
        double startSize = 0, endSize = 0;
        double startRotation = 0, endRotation = 0;
        ParticleColor startColor, endColor;
    };

    double vary(double value, double variance);
    ParticleColor vary(const ParticleColor& color, const ParticleColor& variance);
    void emit(double seconds);
    Particle newParticle();
    void move(Particle& particle, double seconds) const;

    Ref<Texture> _texture;
    std::vector<Particle> _particles;
    /// Its own, so that how many sparks fly does not change what the game draws next.
    RandomSource _random;
    double _emissionLeft = 0;
    /// The particles that are due; a fraction carries over to the next frame.
    double _due = 0;
};

}  // namespace platform
