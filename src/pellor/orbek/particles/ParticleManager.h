#pragma once

#include "platform/scene/Juggler.h"
#include "platform/scene/Sprite.h"
#include "stavel/core/Manager.h"

namespace vorlax {
using namespace platform;

class ParticlePool;

/// The games' short bursts of sparks and explosions. It does nothing until `init` enables it.
class ParticleManager : public Manager<ParticleManager, Sprite>, public IAnimatable {
public:
    using Manager::Manager;

    static constexpr int TYPE_SPARKS = 0;
    static constexpr int TYPE_EXPLODE = 1;
    static constexpr const char* kInstantiationError =
        "Error: Use Controller.inst instead of the new keyword.";

    static ParticleManager& inst();

    /// Builds the pools from the core asset set and joins the foreground layer's clock.
    void init(bool enabled);
    /// The point is in the manager's own coordinates.
    void emit(double x, double y, int type = TYPE_SPARKS);
    void advanceTime(double seconds) override;
    /// Drops the pools and leaves the clock and the display. Unlike other sprites, it is usable again after
    /// `init`.
    void dispose();

private:
    Ref<ParticlePool> _explosions;
    Ref<ParticlePool> _sparks;
    bool _enabled = false;
};

}  // namespace vorlax
