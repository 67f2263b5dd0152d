/*
 * Puts the app straight into an arcade world, or into the starter state for one difficulty, by
 * making the state changes directly. Opening a game goes through the world visit first, so the
 * fader, the camera, the docked orbek and the world frame are in place before the current game is
 * set and the state changes. When the lookup finds nothing, both functions throw before they touch
 * any of that.
 */
#include "tests/support/ArcadeShortcuts.h"

#include <stdexcept>

#include "G.h"
#include "components/BackgroundFader.h"
#include "gpuStates/GameStarterState.h"
#include "gpuStates/arcade/WorldFrame.h"
#include "managers/GameManager.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "orbekAnims/OrbekAnim_DockArcade.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/StateManagerGpu.h"
#include "utils/Xml.h"

namespace vorlax {

void visitWorld(TestApp& app, int worldID) {
    app.finishLoading();
    const Ref<WorldDO> world = GameManager::getWorld(worldID);
    if (!world) throw std::runtime_error(concat("there is no world ", worldID));

    GameAudio::fadeOutMusic(GameAudio::MainMusic);
    OrbekManager::removeOrbek();
    OrbekManager::cameraController().tiltAngle = 0;
    OrbekManager::animOrbek<OrbekAnim_DockArcade>(0);
    GpuLayerManager::bgFader().setWorld(worldID, 0);

    const Ref<Frame> frame = makeWorldFrame(world, true);
    frame->changeBtnText(concat("Level ", worldID));
    enterWorld(world, frame);
}

void openArcadeGame(TestApp& app, int gameID, int difficultyID) {
    app.finishLoading();
    Ref<GameDO> game = GameManager::getGameByIdAndDifficulty(gameID, difficultyID, false);
    // An id that finds nothing is tried once more with 70 put in front of its digits: 12 becomes
    // 7012.
    if (!game) game = GameManager::getGameByIdAndDifficulty(toInt(concat("70", gameID)), difficultyID);
    if (!game) throw std::runtime_error(concat("there is no game ", gameID, " at difficulty ", difficultyID));

    visitWorld(app, game->worldID());
    G::currentGame = game;
    StateManagerGpu::setState<GameStarterState>();
}

}  // namespace vorlax
