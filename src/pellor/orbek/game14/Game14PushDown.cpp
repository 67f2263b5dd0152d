/*
 * Runs a round in which the holes of a disc must all be filled and kept full. Sensor contacts hand
 * ticks to holes, the holes report each change back, and that report refreshes the progress and
 * the score. Guards get their rounds while the scene is built; attackers wait until the disc is
 * first full, then cross it in turn. A tick lost to a bug's hit empties its hole, which clears the
 * score.
 */
#include "pellor/orbek/game14/Game14PushDown.h"

#include <algorithm>

#include "G.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr double kHoleFriction = 0.95;
constexpr double kSweepSecondsAtSpeedOne = 20;
/// How far apart the guards' rounds lie, in design pixels.
constexpr double kGuardSpread = 90;

}  // namespace

void Game14PushDown::init(const GameSettings& settings) {
    CatapultGame::init(settings);
    _targetScore = wholeTuning("target_score", 6, 1, 12);
    _totalGuards = wholeTuning("total_enemies", 1, 0, 8);
    _totalAttackers = wholeTuning("total_attackers", 3, 0, 12);
    _attackerSpeed = tuning("attacker_speed", 1, 0.1, 20);
    _enemyDamage = tuning("enemy_damage", 1000, 0, 100000);
    _enemyLives = wholeTuning("enemy_lives", 3, 1, 100);
    setupGame();
}

void Game14PushDown::start() {
    if (_isDestroyed) return;
    onTick(Interaction::CollisionBegin, PhysGlobals::CBTYPE_ENEMY,
           [this](auto& tick, Body& bug) { onTickHitsBug(tick, *bug.target<Enemy>()); });
    onTick(Interaction::SensorBegin, PhysGlobals::CBTYPE_STICKY_PLATFORM,
           [this](auto& tick, Body& hole) { onTickOverHole(tick, *hole.target<Obj14Hole>()); });
    onTick(Interaction::SensorEnd, PhysGlobals::CBTYPE_STICKY_PLATFORM,
           [this](auto& tick, Body& hole) { onTickLeavesHole(tick, *hole.target<Obj14Hole>()); });
    CatapultGame::start();
}

void Game14PushDown::stop() {
    // Unheard, the hidden ticks stay in their holes, and the result stands.
    if (_space) _space->clearListeners();
    hideBugs();
    CatapultGame::stop();
}

void Game14PushDown::purge() {
    hideBugs();
    CatapultGame::purge();
}

void Game14PushDown::setupGame() {
    createFrame(_targetScore, Walls::Solid);
    // The disc, its holes and the guards' rounds follow the stage's height; so do the ticks and their speed.
    createPlayers({.maxPull = 50, .reloadDelay = 0.1, .bulletLife = 180, .designPixel = heightPixel()});
    // The disc gets exactly as many holes as the target score, so winning means that none is
    // empty.
    _target =
        make<Obj14Target>(sheetTexture("game14", "bg_disc_new.png"), sheetTexture("game14", "hole_01.png"),
                          _targetScore, [this] { updateScore(); });
    addChildAt(_target, 0);
    createGuards();
    createAttackers();
    createFloor();
    createBackground();
    putBelow(_frame, _catapult);
}

void Game14PushDown::createGuards() {
    const Ref<Texture> texture = sheetTexture("bugsAll", "random");
    for (int i = 0; i < _totalGuards; ++i) {
        const auto& guard = _guards.emplace_back(add<Enemy>(texture, 0.05 * _stageHeight));
        guard->scaleToWidth(0.075 * _stageWidth);
        guard->setGraphicRotation(toRadians(90));
        // Each further guard runs farther out and faster, on a shorter beat.
        const double rank = static_cast<double>(i) / _totalGuards;
        guard->rotateAroundPoint(_target->position(), 1 + 2 * rank,
                                 half(_target->width()) + kGuardSpread * rank * heightPixel(),
                                 getRandom(360, 90));
        // For 4 guards the beats are 90, 75, 60 and 45 degrees to either side of 180. The lower
        // bound of 1 avoids dividing by zero for a single guard.
        const double beat = 90 - 45.0 * i / std::max(_totalGuards - 1, 1);
        guard->setRotationLimits(180 - beat, 180 + beat);
    }
}

void Game14PushDown::createAttackers() {
    const Ref<Texture> texture = sheetTexture("bugsAll", "random");
    for (int i = 0; i < _totalAttackers; ++i) {
        const auto& attacker = _attackers.emplace_back(add<Enemy>(texture, 0.05 * _stageHeight));
        putBelow(attacker, _platform);
        attacker->lives = _enemyLives;
        // Even ones start to the lower left of the disc and odd ones to the upper left, 0.8 of the
        // stage's width from its centre.
        const double heading = toRadians(i % 2 == 1 ? -60 : -120);
        const Point start = _target->position() + Point{0, -0.8 * _stageWidth}.rotated(heading);
        attacker->postion(start.x, start.y);
        attacker->setGraphicRotation(heading);
    }
}

void Game14PushDown::beginAttacks() {
    _attacksStarted = true;
    // At speed 1 a sweep takes 20 seconds, and three attackers are staggered by 0, 6.7 and 13.3
    // seconds.
    const double sweepSeconds = kSweepSecondsAtSpeedOne / _attackerSpeed;
    for (int i = 0; i < _totalAttackers; ++i) {
        // Mirroring the start through the disc's centre sends each path straight across it.
        const Point farSide = _target->position() * 2 - _attackers[i]->position();
        _attackers[i]->moveToPoint(farSide.x, farSide.y, sweepSeconds, sweepSeconds * i / _totalAttackers);
    }
}

void Game14PushDown::hideBugs() {
    for (const auto& guard : _guards) guard->popdown();
    for (const auto& attacker : _attackers) attacker->popdown();
}

void Game14PushDown::onTickOverHole(CatapultBullet& tick, Obj14Hole& hole) {
    // Even a taken hole slows the tick; only a free one goes on to keep it.
    tick.setFriction(kHoleFriction);
    // On a small stage the sensors lie so close that one tick can touch two.
    if (hole.bullet() || _target->holeOf(tick)) return;
    // The hole holds the tick from here on, so the win check below already counts it.
    hole.setBullet(tick);
    GameAudio::playSFX(GameAudio::correct);
    tick.setKeepAlive(true);
    if (hasWon() && !_attacksStarted) beginAttacks();
}

// Leaving does not empty the hole, which lets go only when its tick dies.
void Game14PushDown::onTickLeavesHole(CatapultBullet& tick, const Obj14Hole& hole) {
    // Nor does slipping off a neighbour's sensor free a tick from its own hole.
    if (const Obj14Hole* own = _target->holeOf(tick); own && own != &hole) return;
    tick.setKeepAlive(false);
    tick.setFriction(1);
    if (!hasWon()) _score = 0;
}

void Game14PushDown::onTickHitsBug(CatapultBullet& tick, Enemy& bug) const {
    GameAudio::playSFX(GameAudio::impact);
    const bool isAttacker = std::find(_attackers.begin(), _attackers.end(), &bug) != _attackers.end();
    // Only attackers lose lives: with 3, the third hit takes one down. Guards withstand any number
    // of hits, and the tick pays the damage either way.
    if (isAttacker && --bug.lives <= 0) bug.popdown();
    tick.reduceLife(_enemyDamage);
}

// Called for each filling or emptying of a hole, so the score is taken when the last one fills and
// lost when one empties.
void Game14PushDown::updateScore() {
    _frame->updateScore(_target->getTotal());
    _score = hasWon() ? _frame->score() : 0;
}

}  // namespace vorlax
