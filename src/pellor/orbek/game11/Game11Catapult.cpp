#include "pellor/orbek/game11/Game11Catapult.h"

#include "pellor/functions/PLRPadNumber.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kIceFrames = 16;
constexpr double kIceDamage = 10;
/// Of the stage's height, so that the bugs cover the same part of the field on every screen.
constexpr double kBobAmplitude = -0.5;

}  // namespace

void Game11Catapult::init(const GameSettings& settings) {
    CatapultGame::init(settings);
    _iceLife = wholeTuning("ice_life", 35, 0, 100);
    _totalEnemies = toInt32(rawTuning("total_enemies", 1));
    _enemyDamage = tuning("enemy_damage", 30, 0, 100000);
    setupGame();
}

void Game11Catapult::enter() {
    const double legSeconds = _enemies.size() == 1 ? 1.5 : 2;
    for (int i = 0; i < std::ssize(_enemies); ++i) {
        _enemies[i]->popup();
        _enemies[i]->moveUpAndDown(kBobAmplitude * _stageHeight, legSeconds, 1 + 0.5 * i);
    }
    _ice->move();
    CatapultGame::enter();
}

void Game11Catapult::start() {
    if (_isDestroyed) return;
    onTick(Interaction::CollisionBegin, PhysGlobals::CBTYPE_ENEMY, [this](CatapultBullet& tick, Body& other) {
        other.userType() == PhysicsTypes::TARGET ? onTickHitsIce(tick) : onTickHitsBug(tick);
    });
    CatapultGame::start();
}

void Game11Catapult::stop() {
    stopMovers();
    CatapultGame::stop();
}

void Game11Catapult::purge() {
    stopMovers();
    CatapultGame::purge();
}

void Game11Catapult::setupGame() {
    createBackground();
    createFloor();
    createFrame(_iceLife, Walls::Solid);
    // Lives are frames on every screen: the speed already grows with the screen, and longer lives there
    // would crowd the field and use up the pool.
    createPlayers({.maxPull = 30, .reloadDelay = 0.2, .bulletLife = 120, .totalBullets = 10});
    putBelow(_platform, _frame);
    createIce();
    createEnemies();
}

void Game11Catapult::createIce() {
    std::vector<Ref<Texture>> breakFrames;
    for (int i = 0; i < kIceFrames; ++i)
        breakFrames.push_back(sheetTexture("game11", "Ice_" + PLRPadNumber(i, 3) + ".png"));
    _ice = add<Obj11Ice>(std::move(breakFrames), _frame->innerRect());
    _ice->life = _iceLife;
    _ice->postion(_frame->innerRect().right() - half(_ice->width()), half(_stageHeight));
    _ice->addEventListener(Obj11Ice::DESTROYED, this, [this] {
        setTouchable(false);
        gameComplete();
    });
}

void Game11Catapult::createEnemies() {
    const Ref<Texture> texture = sheetTexture("bugsAll", "random");
    for (const Point centre : enemyCentres()) {
        const auto& enemy = _enemies.emplace_back(add<Enemy>(texture, 0.05 * _stageHeight));
        enemy->postion(half(_stageWidth) + centre.x * _sf, centre.y * _stageHeight);
        enemy->visible = false;
        enemy->setGraphicRotation(toRadians(90));
    }
}

/// Design pixels from the middle of the stage, and shares of its height.
std::vector<Point> Game11Catapult::enemyCentres() const {
    switch (_totalEnemies) {
        case 1: return {{0, 0.5}};
        case 2: return {{0, 0.35}, {0, 0.65}};
        case 3: return {{30, 0.27}, {-20, 0.5}, {30, 0.73}};
        case 4: return {{30, 0.27}, {-20, 0.4}, {30, 0.6}, {-20, 0.73}};
        default: return {};
    }
}

void Game11Catapult::stopMovers() {
    _ice->stop();
    for (const auto& enemy : _enemies) enemy->popdown();
}

void Game11Catapult::onTickHitsIce(CatapultBullet& tick) {
    tick.reduceLife(kIceDamage);
    GameAudio::playSFX(GameAudio::impact);
    _ice->reduceLife();
    // The winning hit ends the game, and the arcade disposes it before we return.
    if (_isDestroyed) return;
    _frame->updateScore(_iceLife - _ice->life);
}

void Game11Catapult::onTickHitsBug(CatapultBullet& tick) const {
    tick.reduceLife(_enemyDamage);
    GameAudio::playSFX(GameAudio::hit_bug);
}

}  // namespace vorlax
