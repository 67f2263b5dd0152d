/*
 * Fills the obstacle step of the hockey game with two bugs and a box, and starts the ball a
 * quarter of the way across. Stopping halts these before the base game.
 */
#include "pellor/orbek/game54/Game54AirHockey.h"

namespace vorlax {

void Game54AirHockey::stop() {
    _leftBug->stop();
    _rightBug->stop();
    _box->stop();
    HockeyGame::stop();
}

void Game54AirHockey::createObstacle() {
    _leftBug = addBug<Obj54Bug>(/*isLeft=*/true);
    _rightBug = addBug<Obj54Bug>(/*isLeft=*/false);
    createOrbek();
}

void Game54AirHockey::createOrbek() {
    _box = add<Obj54Square>(sheetTexture("game54", "box_spin.png"));
}

void Game54AirHockey::createBall() {
    // The box has the middle.
    createBallAt(Point(0.25 * _stageWidth, half(_stageHeight)));
}

}  // namespace vorlax
