#pragma once

#include "components/VorlaxState.h"

namespace platform {
class ParticleSystem;
}

namespace vorlax {

/// The root of the background layer: two backdrops that fade from world to world, and the warp effect.
class BackgroundFader : public VorlaxState {
public:
    static constexpr int kRandomWorld = -1;

    /// `juggler` is the layer's clock, on which the warp effect runs.
    explicit BackgroundFader(Juggler& juggler, int firstWorldID = kRandomWorld);

    /// While a change is running, this finishes that change instead. An unknown world changes nothing.
    void setWorld(int worldID, double seconds = 1);
    void startWarpSpeed();
    /// The stars that are out finish their flight.
    void stopWarpSpeed();

private:
    void onReady() override;
    Ref<Image> addBackdrop(Ref<Texture> texture);
    Ref<Tween> fade(Image& backdrop, double toAlpha, double seconds);
    void finishChange();
    /// The effect frees itself when its last star has gone.
    void retireWarp();

    Juggler& _juggler;
    Ref<Image> _bottom;
    Ref<Image> _top;
    bool _isChanging = false;
    Ref<Tween> _topFade;
    Ref<ParticleSystem> _warp;
};

}  // namespace vorlax
