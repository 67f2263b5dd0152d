/*
 * A tap sets off a burst at the finger and a sound, then sends TOUCHING ahead of die(), so that
 * listeners hear of the tap before the enemy ends.
 */
#include "pellor/orbek/game34/Obj34Enemy.h"

#include "pellor/orbek/particles/ParticleManager.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr double kSwatVolume = 0.75;

}  // namespace

void Obj34Enemy::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return;
    ParticleManager::inst().emit(touch.global.x, touch.global.y, ParticleManager::TYPE_EXPLODE);
    GameAudio::playSFX(GameAudio::hit_bug, kSwatVolume);
    dispatchEventWith(TOUCHING);
    die();
}

}  // namespace vorlax
