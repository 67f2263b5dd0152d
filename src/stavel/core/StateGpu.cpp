/*
 * Ties a state to the stage like State, but calls onReady during the arrival event itself, not a
 * frame later.
 */
#include "stavel/core/StateGpu.h"

#include "G.h"

namespace vorlax {

StateGpu::StateGpu() : _sf(G::scaleFactor), _stageWidth(G::stageWidth), _stageHeight(G::stageHeight) {
    trace("[ State ] Constructed");
    once(Event::ADDED_TO_STAGE, this, [this] { onAddedToStage(); });
}

void StateGpu::purge() {
    if (std::exchange(_isPurged, true)) return;
    onPurge();
    endDependents();
}

void StateGpu::onAddedToStage() {
    trace("[ State ] onAddedToStage");
    // Registered before onReady, so a state removed while it is building is still purged.
    once(Event::REMOVED_FROM_STAGE, this, [this] { purge(); });
    onReady();
}

void StateGpu::onReady() {
    trace("[ State ] onReady");
}

void StateGpu::onPurge() {
    trace("[ State ] purge");
}

void StateGpu::onDispose() {
    // Purges before the base disposes of the sprite; off the stage this is skipped.
    if (stage()) purge();
    Sprite::onDispose();
}

}  // namespace vorlax
