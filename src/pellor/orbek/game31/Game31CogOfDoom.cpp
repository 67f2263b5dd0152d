#include "pellor/orbek/game31/Game31CogOfDoom.h"

#include <algorithm>

namespace vorlax {
namespace {

/// Radians per second, until the first drag.
constexpr double kFirstSpin = 0.1;
constexpr double kTurnSeconds = 0.5;
constexpr double kBugReleases[] = {15, 35};
constexpr double kBugSeconds = 8;
/// Half the frame's inner height, in pixels, on the 480 x 320 screen for which the ball's speed is set.
constexpr double kDesignCogRadius = 135;

}  // namespace

void Game31CogOfDoom::init(const GameSettings& settings) {
    AbstractPhysGame::init(settings);
    _platformSpeed = tuning("platform_speed", 0.1, -5, 5);
    _ballSpeed = tuning("ball_speed", 200, 10, 1000);
    _totalLights = tuning("total_lights", 3, 1, 12);
    setupGame();
}

void Game31CogOfDoom::start() {
    AbstractPhysGame::start();
    // Down and to the right; the ball holds its own speed from the next frame on.
    _ball->fire(1, 1);
    beepOnWallHits(0.3);
    onHero(Interaction::CollisionBegin, PhysGlobals::CBTYPE_ENEMY,
           [this](const Contact& contact) { heroToEnemyCollisionHandler(contact); });
    for (const double seconds : kBugReleases) delayedCall(seconds, this, [this] { releaseEnemy(); });
}

void Game31CogOfDoom::stop() {
    if (_ball->fired) {
        _ball->dead();
        _ball->visible = true;
        tween(_ball, 0.4).position(_platform->position());
        tween(_ball, 0.4).alpha(0).delay(0.6);
    }
    AbstractPhysGame::stop();
}

void Game31CogOfDoom::advanceTime(double seconds) {
    if (!_isStarted) return;
    followCog();
    AbstractPhysGame::advanceTime(seconds);
}

bool Game31CogOfDoom::hasWon() {
    // Left alone, the ball lights every lamp by chance in some games: a cog never touched is never won.
    const bool won = _isTouched && areAllLit();
    if (!won) _score = 0;
    return won;
}

void Game31CogOfDoom::setupGame() {
    removeDrag();
    createFrame();
    createPlatform();
    createLights();
    createBall();
    createBugs();
    createBackground();
}

void Game31CogOfDoom::createPlatform() {
    _platform = add<Obj31Platform>(_frame->innerRect(), sheetTexture("game31", "cog.png"));
    _platform->postion(half(_stageWidth), half(_stageHeight));
    _platform->setAngularVelocity(kFirstSpin);
    _platform->addEventListener(TouchEvent::TOUCH, this, &Game31CogOfDoom::onPlatformTouchedEventHander);
}

void Game31CogOfDoom::createLights() {
    const Ref<Texture> lit = sheetTexture("game31", "cog_light_on.png");
    const Ref<Texture> dark = sheetTexture("game31", "cog_light_off.png");
    for (int i = 0; i < _totalLights; ++i) {
        _lights.push_back(add<Obj31Light>(lit, dark, _platform->radius() - 20 * _sf, i * 360 / _totalLights,
                                          _platform->scaleY));
    }
    followCog();
}

void Game31CogOfDoom::createBall() {
    // The cog grows with the stage, and the ball's speed with the cog, so that it crosses the cog in the same
    // time on every screen.
    const double speed = _ballSpeed * (_platform->radius() / kDesignCogRadius);
    _ball = add<Ball>(0.13 * _platform->height(), speed, speed);
    _ball->postion(_platform->x, _platform->y);
    _ball->setMaterial({.elasticity = 1, .friction = 0});
    _ball->setCollisionGroup(PhysGlobals::COLLISION_GROUP_BULLET);
}

void Game31CogOfDoom::createBugs() {
    _enemy = add<Enemy>(sheetTexture("bugsAll", "random"), 0.4 * _ball->width());
    _enemy->setScale(1.2);
    _enemy->visible = false;
}

void Game31CogOfDoom::releaseEnemy() {
    _enemy->popup();
    _enemy->rotateAroundPoint(_platform->position(), 2, toInt32(0.3 * _platform->radius()), -360);
    delayedCall(kBugSeconds, this, [this] { _enemy->popdown(); });
}

void Game31CogOfDoom::followCog() {
    _platform->update();
    for (const auto& light : _lights) light->follow(*_platform->body());
}

void Game31CogOfDoom::onPlatformTouchedEventHander(TouchEvent& event) {
    const Touch* touch = event.getTouch(_platform);
    if (!touch) return;
    const Ref<Body>& cog = _platform->body();
    const double angle = (touch->global - cog->position).angle();
    if (touch->phase == TouchPhase::Began && !_isDown) {
        _isDown = _isTouched = true;
        killTweensOf(cog);
        _platform->setAngularVelocity(0);
        _startRotation = cog->rotation;
        _startAngle = angle;
    } else if (touch->phase == TouchPhase::Moved && _isDown && !_isComplete) {
        tween(cog, kTurnSeconds).turnTo(cog->rotation, _startRotation + angle - _startAngle);
    } else if (touch->phase == TouchPhase::Ended && _isDown) {
        _isDown = false;
        _platform->setAngularVelocity(_platformSpeed);
    }
}

void Game31CogOfDoom::heroToEnemyCollisionHandler(const Contact& contact) {
    if (contact.second.userType() != PhysicsTypes::POINT) return;
    contact.second.target<Obj31Light>()->toggleActive();
    if (areAllLit()) _score = _frame->score();
}

bool Game31CogOfDoom::areAllLit() const {
    return std::ranges::all_of(_lights, [](const auto& light) { return light->isActive(); });
}

}  // namespace vorlax
