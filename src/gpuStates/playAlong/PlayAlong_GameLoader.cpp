/*
 * Takes one game through building, playing and release, in step with the show. The calls check for
 * themselves whether they apply, by the game held and its phase, so they may come at the wrong
 * moment. `SyncGameManager::currentGame` must be up to date first, because a held game that
 * differs from it counts as left behind.
 */
#include "gpuStates/playAlong/PlayAlong_GameLoader.h"

#include "gpuStates/playAlong/PlayAlong_Main.h"
#include "gpuStates/playSync/LevelGame.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "orbekAnims/OrbekAnim_UnDock.h"
#include "pellor/orbek/core/IAbstractGame.h"
#include "watermarking/events/SyncManagerEvent.h"

namespace vorlax {
namespace {

using Segment = SyncManagerEvent;

constexpr double kUndockSeconds = 1.5;

}  // namespace

void PlayAlong_GameLoader::loadNextGame() {
    if (holdsCurrentGame()) return;
    releaseGame();
    _game = make<LevelGame>(SyncGameManager::currentGame, *this);
    _game->addEventListener(GameEvent::COMPLETE, this, &PlayAlong_GameLoader::stopGame);
}

void PlayAlong_GameLoader::beginGame() {
    if (!holdsCurrentGame() || _game->phase() != LevelGame::Phase::Built) return;
    OrbekManager::removeOrbek();
    _game->begin();
}

void PlayAlong_GameLoader::stopGame() {
    if (!isPlaying()) return;
    _game->end();
    releaseGame();
    // The result is recorded before the game is freed, and the hints come last.
    _main.pageManager->setPage(Segment::HINTS);
}

void PlayAlong_GameLoader::keepUpWith(std::string_view segment) {
    if (!holdsCurrentGame()) return releaseGame();
    if (segment == Segment::GAME_START) return;
    if (segment == Segment::GAME_END) stopGame();
    // A game still playing in any segment but its own is dropped without a result. One that is
    // merely built survives until the game end or the `HERCULEAN` segment.
    if (isPlaying() || segment == Segment::GAME_END || segment == Segment::HERCULEAN) releaseGame();
}

bool PlayAlong_GameLoader::holdsCurrentGame() const {
    return _game && _game->gameDO() == SyncGameManager::currentGame;
}

bool PlayAlong_GameLoader::isPlaying() const {
    return _game && _game->phase() == LevelGame::Phase::Playing;
}

void PlayAlong_GameLoader::releaseGame() {
    disposeAndClear(_game);
    // Only `beginGame` takes the box away here, so it is often still there.
    if (OrbekManager::orbek()) return;
    OrbekManager::addOrbek();
    // The docked camera would be inside the new box.
    OrbekManager::animOrbek<OrbekAnim_UnDock>(kUndockSeconds);
}

}  // namespace vorlax
