/*
 * Runs a particle emitter frame by frame. `advanceTime` first moves the living particles and drops
 * the dead, then `emit` adds new ones while `_emissionLeft` is positive, and `Event::COMPLETE`
 * goes out once both are used up. `paint` only reads the particles and derives size, rotation and
 * colour from the share of life each has spent. The two emitter types share all of this and part
 * ways only in `move`.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>

#include "platform/scene/Painter.h"

namespace platform {
namespace {

// Floor for the divisor in `emit`. A lifespan of 0 would make the rate infinite and leave `_due`
// as NaN.
constexpr double kMinLifespan = 0.01;

Pixel mix(const ParticleColor& from, const ParticleColor& to, double share) {
    const auto channel = [&](double ParticleColor::*member) {
        return std::lerp(from.*member, to.*member, share);
    };
    const Pixel opaque{toByte(channel(&ParticleColor::red)), toByte(channel(&ParticleColor::green)),
                       toByte(channel(&ParticleColor::blue)), 255};
    return faded(opaque, channel(&ParticleColor::alpha));
}

}  // namespace

// Seeding `_random` takes one draw from the shared `Random`; later draws leave that one alone.
ParticleSystem::ParticleSystem(std::string_view description, Ref<Texture> texture, std::string_view fileName)
    : ParticleSettings(parse(description, fileName)),
      _texture(std::move(texture)),
      _random(Random::below(std::numeric_limits<int>::max())) {
    touchable = false;
    _particles.reserve(maxNumParticles);
}

// Replaces the time left rather than adding to it. Infinity stays infinity when frames are
// subtracted, so the default emits until `stop`.
void ParticleSystem::start(double seconds) {
    _emissionLeft = seconds;
}

// Once cleared, the system counts as idle, so `advanceTime` returns at its first check and sends
// no `COMPLETE`.
void ParticleSystem::stop(bool clearParticles) {
    _emissionLeft = 0;
    if (clearParticles) _particles.clear();
}

bool ParticleSystem::isEmitting() const {
    return _emissionLeft > 0;
}

int ParticleSystem::numParticles() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::advanceTime(double seconds) {
    // Without this check a finished system would send `COMPLETE` again on every frame.
    if (!isEmitting() && _particles.empty()) return;
    for (Particle& particle : _particles) move(particle, seconds);
    // Written as a negation so that a NaN age or life also counts as dead.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
    // Emitting comes after the move, because `emit` already moves its newborns through their part
    // of the frame.
    if (isEmitting()) emit(seconds);
    if (!isEmitting() && _particles.empty()) dispatchEventWith(Event::COMPLETE);
}

void ParticleSystem::paint(Painter& painter, const PaintState& state) {
    if (!_texture) return;
    const Brush brush{.texture = _texture.get(), .blendMode = particleBlendMode};
    const double aspect = _texture->height() / _texture->width();
    // One unit wide and centred on the origin, so a particle's size is its width. A 64 by 32
    // texture at size 20 is drawn 20 by 10.
    QuadVertices quad = quadOver({-0.5, -aspect / 2, 1, aspect});
    for (const Particle& particle : _particles) {
        // Stored particles have an age below their life, so the share stays under 1.
        const double share = particle.age / particle.life;
        const Point across = Point::polar(std::lerp(particle.startSize, particle.endSize, share),
                                          std::lerp(particle.startRotation, particle.endRotation, share));
        const Pixel color = mix(particle.startColor, particle.endColor, share);
        for (Vertex& vertex : quad) vertex.color = color;
        // `across` is the quad's x axis, scaled and turned; the y axis is the same vector a
        // quarter turn on. One matrix thus does size, rotation and place.
        const Matrix place{across.x, across.y, -across.y, across.x, particle.position.x, particle.position.y};
        painter.paintQuad(quad, brush, state.nest({place}));
    }
}

void ParticleSystem::onDispose() {
    DisplayObject::onDispose();
    stop(true);
    _texture = nullptr;
}

// Stretches a draw between 0 and 1 to -1 to 1: value 10, variance 3 and draw 0.25 give 8.5.
double ParticleSystem::vary(double value, double variance) {
    return value + variance * (2 * _random.next() - 1);
}

ParticleColor ParticleSystem::vary(const ParticleColor& color, const ParticleColor& variance) {
    return {vary(color.red, variance.red), vary(color.green, variance.green), vary(color.blue, variance.blue),
            vary(color.alpha, variance.alpha)};
}

void ParticleSystem::emit(double seconds) {
    // Replaces particles as fast as they die: 100 particles living 2 seconds need 50 a second, or
    // 5 in a frame of 0.1.
    const double rate = maxNumParticles / std::max(lifespan, kMinLifespan);
    // Only the part of the frame before emission ends counts, so this must precede the subtraction
    // below.
    _due += rate * std::min(seconds, _emissionLeft);
    _emissionLeft -= seconds;
    for (; _due >= 1 && numParticles() < maxNumParticles; _due -= 1) {
        Particle particle = newParticle();
        // Born at some moment within the frame, or they would fly out in rings.
        move(particle, _random.next() * seconds);
        // One whose life is shorter than its head start, or not positive, is dropped here but
        // still uses up its due.
        if (particle.age < particle.life) _particles.push_back(particle);
    }
    // Keeps the fraction and forgets whole particles that found no room, 3.4 becoming 0.4, so they
    // do not burst out later.
    _due = std::fmod(_due, 1);
}

// The angle is drawn once, as the heading of a gravity particle and the starting angle of a radial
// one. `origin` is the emitter without variance, kept so that forces still centre on the
// birthplace if the emitter moves.
ParticleSystem::Particle ParticleSystem::newParticle() {
    const double angle = vary(emitAngle, emitAngleVariance);
    return {
        .life = vary(lifespan, lifespanVariance),
        .origin = {emitterX, emitterY},
        .position = {vary(emitterX, emitterXVariance), vary(emitterY, emitterYVariance)},
        .velocity = Point::polar(vary(speed, speedVariance), angle),
        .radialAcceleration = vary(radialAcceleration, radialAccelerationVariance),
        .tangentialAcceleration = vary(tangentialAcceleration, tangentialAccelerationVariance),
        .startRadius = vary(maxRadius, maxRadiusVariance),
        .angle = angle,
        .turnRate = vary(rotatePerSecond, rotatePerSecondVariance),
        .startSize = std::max(vary(startSize, startSizeVariance), 0.0),
        .endSize = std::max(vary(endSize, endSizeVariance), 0.0),
        .startRotation = vary(startRotation, startRotationVariance),
        .endRotation = vary(endRotation, endRotationVariance),
        .startColor = vary(startColor, startColorVariance),
        .endColor = vary(endColor, endColorVariance),
    };
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (emitterType == EmitterType::Radial) {
        // A radial position is worked out afresh from radius and angle around the emitter's
        // present place; velocity plays no part.
        const double radius = std::lerp(particle.startRadius, minRadius, particle.age / particle.life);
        particle.angle += particle.turnRate * seconds;
        particle.position = Point{emitterX, emitterY} - Point::polar(radius, particle.angle);
        return;
    }
    const Point offset = particle.position - particle.origin;
    // The floor avoids dividing by zero for a particle on its origin, which then gets no radial or
    // tangential push.
    const Point outwards = offset / std::max(offset.length(), 0.01);
    const Point acceleration = Point{gravityX, gravityY} + outwards * particle.radialAcceleration +
                               Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
    // Velocity changes first, and the position then uses the new value; swapping the two alters
    // every flight path.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

}  // namespace platform
