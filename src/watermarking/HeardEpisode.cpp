/*
 * Compares the episode heard with the one in play, and falls back to the first state when they
 * differ.
 */
#include "watermarking/HeardEpisode.h"

#include "managers/SyncGameManager.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

bool isHeardEpisodePlayed() {
    return SyncGameManager::episode && SyncGameManager::episode->slideID == MarluneManager::slideID();
}

}  // namespace

bool adoptHeardEpisode() {
    // This must precede the comparison, which reads the episode.
    SyncGameManager::init(MarluneManager::slideID());
    if (isHeardEpisodePlayed()) return true;
    MarluneManager::restoreScenery();
    StateManagerGpu::setFirstState();
    return false;
}

bool isLevelOfHeardEpisode(int level) {
    // The level is looked up only once the episodes match.
    return isHeardEpisodePlayed() && SyncGameManager::getGameDOByNo(level);
}

}  // namespace vorlax
