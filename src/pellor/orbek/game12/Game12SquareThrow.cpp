/*
 * Runs the round in which ticks must come to rest in a square with a swallowing zone at its
 * middle. Tuning is read first and the scene is built from it; the sensors are hooked up only at
 * the start. From then on, entering or leaving the square changes one shared count, which drives
 * both the shown progress and the score, while touching the inner zone drags a tick in and strikes
 * it.
 */
#include "pellor/orbek/game12/Game12SquareThrow.h"

#include <algorithm>

#include "pellor/functions/PLRPadNumber.h"
#include "platform/scene/MovieClip.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kSwirlFrames = 5;
constexpr double kSwirlFps = 25;
constexpr double kSquareFriction = 0.92;
constexpr double kSwallowSeconds = 0.5;
constexpr double kSwallowDamage = 2000;

}  // namespace

void Game12SquareThrow::init(const GameSettings& settings) {
    CatapultGame::init(settings);
    _targetScore = wholeTuning("target_score", 1, 1, 30);
    _deadzonePercent = tuning("deadzone_percent", 0.35, 0.05, 0.9);
    _bugDelay = wholeTuning("bug_delay", 15, 0, 3600);
    setupGame();
}

void Game12SquareThrow::start() {
    if (_isDestroyed) return;
    onTick(Interaction::SensorBegin, PhysGlobals::CBTYPE_ENEMY, [this](auto& tick, Body&) { swallow(tick); });
    onTick(Interaction::SensorBegin, PhysGlobals::CBTYPE_STICKY,
           [this](auto& tick, Body&) { setHeld(tick, true); });
    onTick(Interaction::SensorEnd, PhysGlobals::CBTYPE_STICKY,
           [this](auto& tick, Body&) { setHeld(tick, false); });
    // Not before now: with the show, the game is built long before it is played.
    _bug->arm();
    CatapultGame::start();
}

// The order matters: the square is placed against the frame, and the bug's lap and the black hole
// are measured from the square.
void Game12SquareThrow::setupGame() {
    createFrame(_targetScore, Walls::Solid);
    // The square, its black hole, the bug and the ticks' slide all count in the scale factor (on a 4:3 screen
    // the square's share of the width is just that), so the ticks' size does too, and as many fit in it.
    createPlayers({.maxPull = 30, .reloadDelay = 1, .bulletLife = 360, .designPixel = _sf});
    createTarget();
    createDeadZone();
    createFloor();
    createBackground();
}

void Game12SquareThrow::createTarget() {
    _target =
        make<Obj12Target>(sheetTexture("game12", "target_main.png"), 0.6 * _stageHeight, 0.6 * _stageHeight);
    addChildAt(_target, 0);
    _target->postion(_frame->innerRect().right() - _target->width(),
                     centred(_stageHeight, _target->height()));
    _bug = add<Obj12Bug>(square(), _bugDelay);
}

void Game12SquareThrow::createDeadZone() {
    const Rectangle area = square();
    // The share applies to each side, not to the area: at 0.35 a square 200 wide gets a hole 70
    // wide.
    const Point size = Point{area.width, area.height} * _deadzonePercent;
    _blackHole = {area.x + centred(area.width, size.x), area.y + centred(area.height, size.y), size.x,
                  size.y};

    const auto body =
        make<Body>(BodyType::Kinematic, std::vector{Shape::rectangle({0, 0, size.x, size.y}).asSensor()});
    // The shape starts at its own (0, 0), so this is the hole's top left corner; the swirl is
    // placed by the same corner, the collar by the centre.
    body->position = {_blackHole.x, _blackHole.y};
    body->cbType = PhysGlobals::CBTYPE_ENEMY;
    body->setUserData(PhysicsTypes::ENEMY, this);
    body->setSpace(_space);

    const auto collar = centredImage("game12", "target_centre.png");
    collar->setPosition(_blackHole.centre());
    collar->setWidth(size.x + 28 * _sf);
    collar->setHeight(size.y + 28 * _sf);
    addChildAt(collar, 1);

    std::vector<Ref<Texture>> frames;
    for (int i = 0; i < kSwirlFrames; ++i)
        frames.push_back(sheetTexture("game12", "black_hole__" + PLRPadNumber(i, 3) + ".png"));
    const auto swirl = make<MovieClip>(std::move(frames), kSwirlFps);
    swirl->setPosition(body->position);
    swirl->setWidth(size.x);
    swirl->setHeight(size.y);
    addChildAt(swirl, 1);
    gameClock().add(swirl);
}

void Game12SquareThrow::setHeld(CatapultBullet& tick, bool isHeld) {
    tick.setKeepAlive(isHeld);
    tick.setFriction(isHeld ? kSquareFriction : 1);
    // Entries and exits must come in pairs, or the count drifts from what lies in the square.
    _held += isHeld ? 1 : -1;
    checkIfWon();
}

void Game12SquareThrow::swallow(CatapultBullet& tick) {
    const Point centre = square().centre();
    Point& place = tick.body()->position;
    tween(tick.body(), kSwallowSeconds).to(place.x, centre.x).to(place.y, centre.y);
    // Shrinking takes as long as the slide, so the tick has vanished before the hit lands.
    tween(tick.display(), kSwallowSeconds).scale(0).onComplete(&tick, [&tick] {
        tick.reduceLife(kSwallowDamage);
    });
    GameAudio::playSFX(GameAudio::fall_down_hole, 0.5);
}

// The score is taken when the count reaches the target, and once positive it is kept while the
// count holds. With a target of 3, a fourth tick changes nothing; dropping to 2 clears it.
void Game12SquareThrow::checkIfWon() {
    if (!hasWon()) {
        _score = 0;
    } else if (_score <= 0) {
        _score = _frame->score();
    }
    _frame->updateScore(std::min(_held, _targetScore));
}

}  // namespace vorlax
