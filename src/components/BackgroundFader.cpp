/*
 * Cross-fades two stacked backdrops. The new world's picture fades in on `_top`; `finishChange`
 * then hands it to `_bottom` and makes `_top` transparent for the next change. A warp fades both
 * out behind a particle effect, and stopping it brings them back at once. `_isChanging` marks a
 * world change in progress, and `_topFade` holds the tween on `_top`.
 */
#include "components/BackgroundFader.h"

#include "managers/BackgroundManager.h"
#include "res/GameParticles.h"

namespace vorlax {
namespace {

constexpr double kFirstFadeSeconds = 3;
constexpr double kWarpFadeSeconds = 0.75;
constexpr double kWarpSpeed = 500;
constexpr double kWarpRunUpSeconds = 1;

}  // namespace

BackgroundFader::BackgroundFader(Juggler& juggler, int firstWorldID) : _juggler(juggler) {
    BackgroundManager::init();
    // World ids start at 1, hence the 1 added to the random number.
    if (firstWorldID == kRandomWorld) firstWorldID = 1 + Random::below(BackgroundManager::kWorldCount);
    _bottom = addBackdrop(BackgroundManager::currentBG());
    const Ref<Texture> first = BackgroundManager::getBG(firstWorldID);
    // If the world has no texture, the top takes the bottom's, so the first fade changes nothing
    // visible.
    _top = addBackdrop(first ? first : _bottom->texture());
    _top->alpha = 0;
}

void BackgroundFader::setWorld(int worldID, double seconds) {
    if (!BackgroundManager::hasWorld(worldID)) return;
    // The requested world is dropped in this case; a caller that still wants it must ask again.
    if (_isChanging) return finishChange();
    _isChanging = true;
    _top->setTexture(BackgroundManager::getBG(worldID));
    _topFade = fade(*_top, 1, seconds);
}

void BackgroundFader::startWarpSpeed() {
    fade(*_bottom, 0, kWarpFadeSeconds);
    _topFade = fade(*_top, 0, kWarpFadeSeconds);

    // Only the newest effect can be stopped, so an older one would go on for ever.
    retireWarp();
    _warp = GameParticles::create(GameParticles::WarpSpeedPex, GameParticles::WarpSpeedTex);
    _warp->emitterX = half(_stageWidth);
    _warp->emitterY = half(_stageHeight);
    _warp->speed = 0;
    // Captures a plain pointer, because a `Ref` held by the effect's own listener would keep the
    // effect alive.
    _warp->once(Event::COMPLETE, this, [warp = _warp.get()] { warp->dispose(); });
    _content->addChild(_warp);
    _juggler.add(_warp);
    _warp->start();
    tween(_warp, kWarpRunUpSeconds).to(_warp->speed, kWarpSpeed);
}

void BackgroundFader::stopWarpSpeed() {
    // After a very short warp, its fade would go on and leave the sky black.
    if (isTweening(_bottom)) {
        killTweensOf(_bottom);
        // Killing the tween skips its completion handler, so the work of that handler is done
        // here.
        finishChange();
    }
    _bottom->alpha = _top->alpha = 1;
    retireWarp();
}

void BackgroundFader::onReady() {
    VorlaxState::onReady();
    _topFade = fade(*_top, 1, kFirstFadeSeconds);
}

Ref<Image> BackgroundFader::addBackdrop(Ref<Texture> texture) {
    Ref<Image> backdrop = _content->add<Image>(std::move(texture));
    backdrop->blendMode = BlendMode::None;
    backdrop->scaleToHeight(_stageHeight);
    return backdrop;
}

Ref<Tween> BackgroundFader::fade(Image& backdrop, double toAlpha, double seconds) {
    return tween(&backdrop, seconds).alpha(toAlpha).onComplete(this, [this] { finishChange(); });
}

void BackgroundFader::finishChange() {
    // The bottom takes the picture before the top vanishes, so a completed fade ends without a
    // visible jump.
    _bottom->setTexture(_top->texture());
    _top->alpha = 0;
    disposeAndClear(_topFade);
    _isChanging = false;
}

void BackgroundFader::retireWarp() {
    // The field is emptied at once, so a later warp can no longer reach this effect, which may
    // still have stars out.
    const Ref<ParticleSystem> warp = std::exchange(_warp, nullptr);
    if (!warp) return;
    warp->stop();
    // With no stars out, there is no last one whose end could free the effect.
    if (warp->numParticles() == 0) warp->dispose();
}

}  // namespace vorlax
