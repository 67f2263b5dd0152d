/*
 * Plays a short burst at the middle of the stage while the win or lose lettering grows over it.
 * All of it is set going in the constructor, and touches pass it by.
 */
#include "components/WinLoseAnim.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/Filters.h"
#include "res/GameParticles.h"

namespace vorlax {
namespace {

constexpr double kBurstSeconds = 0.3;
constexpr double kGrowSeconds = 0.5;
constexpr double kGlowBlur = 10;
constexpr Color kWinGlow = 0x000000;
constexpr Color kLoseGlow = 0xFF0000;

}  // namespace

WinLoseAnim::WinLoseAnim(bool hasWon) {
    setPosition(half(G::stageWidth), half(G::stageHeight));
    touchable = false;

    const Ref<ParticleSystem> burst =
        GameParticles::create(GameParticles::WinPlosionPex, GameParticles::WinPlosionTex);
    addChild(burst);
    gameClock().add(burst);
    burst->start(kBurstSeconds);

    const Ref<Image> words = lettering(hasWon);
    // With the pivot in the middle, the words grow outwards from the centre of the stage.
    words->centrePivot();
    // The target is worked out before the scale drops to 0, while `width` is still the full one. A
    // picture 400 wide on a stage of 320 ends at scale 0.4, or 160 wide.
    tween(words, kGrowSeconds).scale(half(G::stageWidth) / words->width());
    words->setScale(0);
    addChild(words);
}

Ref<Image> WinLoseAnim::lettering(bool hasWon) {
    const Ref<Image> words = sheetImage("common", hasWon ? "winText.png" : "loseText.png");
    words->smoothing = Smoothing::Trilinear;
    words->filter = BlurFilter::createGlow(hasWon ? kWinGlow : kLoseGlow, /*alpha=*/1,
                                           kGlowBlur * G::scaleFactor, /*resolution=*/1);
    return words;
}

}  // namespace vorlax
