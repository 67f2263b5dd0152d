/*
 * Couples ticks to a turning wheel. A touch of the wheel's sensor sticks the tick to its body,
 * asks the wheel which section was hit and changes the lights. The wheel holds the lit state, and
 * both the shown score and the win are read back from it.
 */
#include "pellor/orbek/game13/Game13RotatingRocker.h"

#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr double kWheelFriction = 0.8;
constexpr double kSecondsOnWheel = 0.3;

}  // namespace

void Game13RotatingRocker::init(const GameSettings& settings) {
    CatapultGame::init(settings);
    _difficulty = wholeTuning("difficulty", 1, 1, 3);
    _speeds = {tuning("platform_min_velocity", 0.5, 0, 10), tuning("platform_max_velocity", 2, 0, 10)};
    _pauses = {tuning("platform_min_delay", 1, 0, 60), tuning("platform_max_delay", 4, 0, 60)};
    setupGame();
}

void Game13RotatingRocker::start() {
    if (_isDestroyed) return;
    onTick(Interaction::SensorBegin, PhysGlobals::CBTYPE_STICKY_PLATFORM,
           [this](auto& tick, Body&) { onLanding(tick); });
    onTick(Interaction::SensorEnd, PhysGlobals::CBTYPE_STICKY_PLATFORM, [](CatapultBullet& tick, Body&) {
        tick.setKeepAlive(false);
        tick.setFriction(1);
        tick.unstick();
    });
    CatapultGame::start();
}

void Game13RotatingRocker::stop() {
    _rocker->stop();
    CatapultGame::stop();
}

void Game13RotatingRocker::createPhysSpace() {
    CatapultGame::createPhysSpace();
    removeDrag();
}

void Game13RotatingRocker::setupGame() {
    createFrame(Obj13Rocker::kLights, Walls::Solid);
    createPlayers({.maxPull = 50, .reloadDelay = 1, .bulletLife = 180});
    _rocker = make<Obj13Rocker>(_difficulty, _speeds, _pauses);
    // The radius is known only once the wheel is built; subtracting it puts that circle's right
    // edge at 90 percent of the stage's width.
    _rocker->postion(0.9 * _stageWidth - _rocker->radius(), half(_stageHeight));
    addChildAt(_rocker, 0);
    createFloor();
    createBackground();
}

void Game13RotatingRocker::onLanding(CatapultBullet& tick) {
    tick.setKeepAlive(true);
    tick.setFriction(kWheelFriction);
    tick.stick(_rocker->body());
    tick.remove(kSecondsOnWheel);

    const int section = _rocker->sectionAt(tick.body()->position);
    // Even sections light one of their own lights, while odd ones put one out wherever the wheel
    // finds it. If there is none to change, no sound plays.
    if (section % 2 == 0) {
        if (_rocker->showLight(section)) GameAudio::playSFX(GameAudio::correct);
    } else if (_rocker->hideLight()) {
        GameAudio::playSFX(GameAudio::impact);
    }
    _frame->updateScore(_rocker->litCount());
    if (_rocker->isComplete()) gameComplete();
}

}  // namespace vorlax
