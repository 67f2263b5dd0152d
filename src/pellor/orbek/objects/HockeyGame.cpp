#include "pellor/orbek/objects/HockeyGame.h"

#include "G.h"
#include "pellor/orbek/objects/BugSpikes.h"
#include "pellor/orbek/particles/ParticleManager.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

/// The frame's outline with its straight runs tilted, so that the ball cannot shuttle between two of them.
constexpr Point kRinkWall[] = {{30, 52},   {66, 18},   {163, 21},  {170, 27},  {250, 30},  {341, 27},
                               {349, 21},  {446, 18},  {481, 52},  {473, 59},  {481, 228}, {481, 236},
                               {446, 270}, {349, 270}, {341, 262}, {170, 262}, {163, 270}, {66, 270},
                               {30, 235},  {30, 228},  {39, 59}};

// In design pixels.
constexpr double kGravity = 8;
constexpr double kSpikeHeight = 30;
constexpr double kFastestBall = 2000;

constexpr int kMostLives = 100;
constexpr double kWallImpulse = 50;
constexpr double kWallBeepVolume = 0.05;

constexpr int kScoreAllLives = 6000;
constexpr int kScoreHalfTheLives = 3000;
constexpr int kScoreSurvived = 1000;

}  // namespace

void HockeyGame::init(const GameSettings& settings) {
    AbstractPhysGame::init(settings);
    removeDrag();
    _space->gravity = {0, kGravity * rinkPixel()};
    _lives = _maxLives = wholeTuning("lives", 10, 0, kMostLives);
    _collisionLoss = wholeTuning("collision_loss", 1, 0, kMostLives);
    _tickStartSpeed = tuning("tick_start_speed", 140, 0, kFastestBall) * rinkPixel();
    _tickMaxSpeed = tuning("tick_max_speed", 280, 0, kFastestBall) * rinkPixel();
    setupGame();
}

void HockeyGame::start() {
    if (_isDestroyed) return;
    constexpr auto kHit = Interaction::CollisionBegin;
    onHero(kHit, PhysGlobals::CBTYPE_ENEMY, [this](const Contact&) { onSpikeHit(); });
    onHero(kHit, PhysGlobals::CBTYPE_PADDLE, [this](const Contact& contact) { onPaddleHit(contact.point); });
    onHero(kHit, PhysGlobals::CBTYPE_WALL, [this](const Contact&) { onWallHit(); });
    _ball->fire(2 * randomSign(), -1);
    AbstractPhysGame::start();
}

void HockeyGame::stop() {
    _ball->stop();
    _paddle->stop();
    AbstractPhysGame::stop();
}

bool HockeyGame::hasWon() {
    if (_lives <= 0) {
        _score = 0;
    } else if (_lives == _maxLives) {
        _score = kScoreAllLives;
    } else {
        _score = _lives >= half(_maxLives) ? kScoreHalfTheLives : kScoreSurvived;
    }
    return _lives > 0;
}

void HockeyGame::setupGame() {
    createRink();
    const double spikeHeight = kSpikeHeight * _sf;
    const Rectangle spikes{0, _frame->innerRect().bottom() - spikeHeight, _stageWidth, spikeHeight};
    createDeathZone(spikes);
    _paddle = add<Paddle>(Point(half(_stageWidth), spikes.top()));
    createObstacle();
    createBall();
    createBackground();
}

void HockeyGame::createBall() {
    createBallAt(stageCentre());
}

void HockeyGame::createBallAt(Point home) {
    _ball = add<HockeyBall>(0.1 * _stageHeight, _tickStartSpeed, _tickMaxSpeed);
    _ball->postion(home.x, home.y);
    _ball->setCollisionGroup(1);
}

BugClass HockeyGame::randomBug() {
    return []() -> Ref<AbstractClip> { return make<BugSpikes>(); };
}

void HockeyGame::createRink() {
    _frame = add<Frame>(_worldDO, _stageWidth, _stageHeight,
                        Frame::Options{.insideWall = kRinkWall,
                                       .outsideWall = Frame::kOutsideWall,
                                       .timer = duration(),
                                       .targetScore = _lives});
    _frame->updateScore(_lives);
}

void HockeyGame::createDeathZone(const Rectangle& strip) {
    const Ref<Texture> texture = sheetTexture("game51", "spikeTile.png");
    for (double left = 0; left < strip.right();) {
        const auto tile = make<Image>(texture);
        tile->scaleToHeight(strip.height);
        tile->setPosition(left, strip.top());
        addChildAt(tile, 0);
        left += tile->width();
    }

    const auto zone =
        make<Body>(BodyType::Static, std::vector{Shape::rectangle(strip).with(HOCKEY_MATERIAL)});
    zone->setFilter(PhysGlobals::COLLISION_GROUP_BULLET, ~PhysGlobals::COLLISION_GROUP_ENEMY);
    zone->cbType = PhysGlobals::CBTYPE_ENEMY;
    zone->setSpace(_space);
}

void HockeyGame::onSpikeHit() {
    _lives -= _collisionLoss;
    GameAudio::playSFX(GameAudio::wrong);
    _ball->showHit();
    _frame->updateScore(_lives);
    if (_lives <= 0) gameComplete();
}

void HockeyGame::onPaddleHit(Point where) {
    GameAudio::playSFX(GameAudio::bat_hit);
    _ball->increaseSpeed();
    _paddle->hit();
    // The player aims by where on the paddle the ball lands. The paddle is a share of the stage's width, so
    // the offset counts in design pixels of the paddle, and then in those of the ball's speed.
    const double aim = (_ball->x - _paddle->posX()) * rinkPixel() * G::ORIGINAL_WIDTH / _stageWidth;
    _ball->body().velocity.x = toInt32(aim);
    ParticleManager::inst().emit(where.x, where.y, ParticleManager::TYPE_SPARKS);
}

void HockeyGame::onWallHit() {
    GameAudio::playSFX(GameAudio::wall_beep, kWallBeepVolume);
    // The push keeps the ball from bouncing straight up and down on a resting paddle.
    Body& ball = _ball->body();
    const double impulse = wallImpulse();
    ball.applyImpulse({ball.velocity.x < 0 ? -impulse : impulse, 0});
}

double HockeyGame::rinkPixel() const {
    return _stageHeight / G::ORIGINAL_HEIGHT;
}

double HockeyGame::wallImpulse() const {
    // The engine's metre is sf long and the ball's size a share of the stage's height, so the ball's mass
    // there goes with (stage height / sf) squared. Following that mass, and the rink's pixel for the ball's
    // speed, the push turns the ball as on the design screen.
    const double ballScale = _stageHeight / G::ORIGINAL_HEIGHT / _sf;
    return kWallImpulse * rinkPixel() * ballScale * ballScale;
}

}  // namespace vorlax
