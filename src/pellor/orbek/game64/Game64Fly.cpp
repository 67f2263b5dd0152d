/*
 * Runs a side-scrolling physics game in which gravity pulls the tick right while columns push it
 * left towards a laser. One number, `speed`, drives the course: the intro and the tweens set it,
 * and advanceTime passes its negative to the glass, finish line and columns each frame. Control
 * runs from the intro flight through readyGame, which shows the tick, to launchGame, which turns
 * on steering, contacts and gravity. A laser hit rewinds the course before resumeAt, and touching
 * the finish line wins.
 */
#include "pellor/orbek/game64/Game64Fly.h"

#include <algorithm>

#include "pellor/orbek/objects/SteeringButtons.h"
#include "platform/tween/Timeline.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kColumns = 25;
constexpr double kColumnSpacing = 80;
constexpr double kSecondsPerLife = 3;
constexpr double kSpeedUpSeconds = 3;
constexpr double kEnemySeconds = 3;
constexpr int kControlTiles = 4;

// Speeds, in design points, times the scale factor like the column spacing they carry the course across.
constexpr double kDefaultSpeed = 6;
// Negative speeds carry the course to the right, since advanceTime passes on `-speed`. At a scale
// factor of 1, -30 becomes 30 * 11.5 = 345 pixels a second.
constexpr double kFlyInSpeed = -30;
constexpr double kNearingSpeed = -20;
constexpr double kArrivingSpeed = -10;
constexpr double kRewindSpeed = -15;

// Design points, times the scale factor.
constexpr double kGravity = 2000;
constexpr double kControlsX = 15;
constexpr double kLaserRebound = 115;
constexpr double kReleaseMargin = 50;

}  // namespace

void Game64Fly::init(const GameSettings& settings) {
    AbstractPhysGame::init(settings);
    // With the defaults the finish line is released 60 - 3 * 3 = 51 seconds after the launch, not
    // counting laser pauses.
    _releaseTime =
        tuning("finish_release_time", 60, -3600, 3600) - kSecondsPerLife * tuning("lives", 3, 0, 1000);
    _gameSpeed = tuning("game_speed", kDefaultSpeed, 0.5, 20) * _sf;
    _tickSpeed = tuning("tick_speed", 250, -2000, 2000) * _sf;
    setupGame();
}

void Game64Fly::start() {
    delayedCall(1, this, [this] { speed = kFlyInSpeed * _sf; });
}

void Game64Fly::stop() {
    AbstractPhysGame::stop();
    // This also ends the enemy's round, in which each visit books the next one.
    killDelayedCallsOf(this);
    gameClock().remove(this);
}

void Game64Fly::purge() {
    // A waiting call could otherwise show the enemy again after it is hidden.
    killDelayedCallsOf(this);
    _enemy->hide();
    AbstractPhysGame::purge();
}

void Game64Fly::advanceTime(double seconds) {
    AbstractPhysGame::advanceTime(seconds);
    if (!_isStarted) return;
    // The intro sets `speed` before the moves below, so that its stop takes effect in the same
    // frame.
    if (_isInIntro) runIntro();
    _glass->move(-speed);
    _finishLine->move(-speed);
    for (const Obj64Floor& column : _columns) column.move(-speed);
    if (_isLaunched) keepTickInside();
    if (_isLaunched && !_isPaused) steer();
}

void Game64Fly::setupGame() {
    _glass = add<Obj64Glass>(sheetTexture("common", "gameFloorTile.png"));
    createCourse();
    _tick = add<Obj64Tick>(_tickSpeed);
    _tick->reset();
    const double controlsEdge = createControls();
    _enemy = add<Obj64Enemy>(sheetTexture("bugsAll", "random"), 0.04 * _stageHeight);
    _enemy->postion(half(_stageWidth), half(_stageHeight));
    add<Obj64Bugs>(sheetTexture("game64", "lazer.png"), sheetTexture("game64", "lazer_glow.png"),
                   sheetTexture("game64", "platform_square_invert.png"))
        ->setPos(controlsEdge, 0);
    createFrame(0, Walls::Solid);
}

void Game64Fly::createCourse() {
    const Obj64FloorPiece::Textures textures{sheetTexture("game64", "platform_small.png"),
                                             sheetTexture("game64", "platform_medium.png"),
                                             sheetTexture("game64", "platform_large.png")};
    // The course starts with its far end on the screen; the intro flies back to the first column.
    const auto placeOf = [this](int column) { return _startX - (kColumns - column) * kColumnSpacing * _sf; };
    // At a scale factor of 1, column 0 stands 25 * 80 = 2000 pixels left of `_startX` and column
    // 24 stands 80 left of it. The finish line takes the next place, `_startX` itself.
    for (int i = 0; i < kColumns; ++i)
        _columns.emplace_back(_stageHeight / 10, textures, placeOf(i), 0).addToStage(*_containerGpu);
    _finishLine = add<Obj64FinishLine>(sheetTexture("game64", "finishline_glow.png"));
    _finishLine->setPos(placeOf(kColumns), 0);
}

double Game64Fly::createControls() {
    const Ref<Texture> texture = sheetTexture("common", "yellow_floortile.png");
    const double side = texture->height() * 0.5 * _sf;
    // Neighbours overlap by half a pixel, so that no seam shows.
    const double step = side - 0.5;
    const auto tiles = add<Sprite>();
    // The extra row makes up for the overlap: a stage 600 high with tiles of 50 gets 13 rows,
    // which reach 12 * 49.5 + 50 = 644. Tile 6 lands in column 2 of row 1.
    for (int i = 0; i < kControlTiles * toInt32(_stageHeight / side + 1); ++i) {
        const auto tile = tiles->add<Image>(texture);
        tile->scaleToHeight(side);
        tile->setPosition(Point(i % kControlTiles, i / kControlTiles) * step);
    }
    tiles->x = kControlsX * _sf;
    tiles->flatten();

    const Ref<Texture> arrow = sheetTexture("game64", "btn_down.png");
    const double middle = tiles->bounds().centre().x;
    _upButton =
        addSteeringButton(*_containerGpu, arrow, {middle, 0.45 * _stageHeight}, 0.35 * _stageHeight, true);
    _downButton =
        addSteeringButton(*_containerGpu, arrow, {middle, 0.55 * _stageHeight}, 0.35 * _stageHeight, false);
    for (const auto& button : {_upButton, _downButton}) button->scaleWhenDown = button->alphaWhenDown = 0.8;
    return tiles->bounds().right();
}

void Game64Fly::runIntro() {
    const double x = _columns.front().pieceX();
    // The speed from start holds until the first column passes x = 0; the course then slows in two
    // steps.
    if (x > 0) speed = (x > half(_startX) ? kArrivingSpeed : kNearingSpeed) * _sf;
    if (x <= _startX) return;
    speed = 0;
    _isInIntro = false;
    delayedCall(1, this, [this] { readyGame(); });
    delayedCall(2.5, this, [this] { launchGame(); });
}

void Game64Fly::readyGame() {
    _tick->postion(half(_stageWidth), half(_stageHeight));
    tween(_tick, 0.6).scale(1).ease(Ease::backOut);
}

void Game64Fly::launchGame() {
    setTouchable(true);
    _isLaunched = true;
    startTimer();
    _releaseTimer = delayedCall(_releaseTime, this,
                                [this] { _finishLine->setPos(_stageWidth + kReleaseMargin * _sf, 0); });
    // The laser's shape is a sensor and the enemy bug's is solid, so bumping into the bug is no
    // hit.
    onHero(Interaction::SensorBegin, PhysGlobals::CBTYPE_ENEMY, [this](const Contact&) { onLaserHit(); });
    onHero(Interaction::SensorBegin, PhysGlobals::CBTYPE_STICKY, [this](const Contact&) { onFinish(); });
    speedUp(Ease::quadIn);
    sendEnemyLater();
}

void Game64Fly::speedUp(double (*ease)(double)) {
    tween(this, kSpeedUpSeconds).to(speed, _gameSpeed).ease(ease);
    tween(_space, kSpeedUpSeconds).to(_space->gravity.x, kGravity * _sf).ease(Ease::quadIn);
}

void Game64Fly::steer() {
    // Down wins when both buttons are held.
    _tick->setDirection(_downButton->isDown() ? Obj64Tick::RIGHT
                        : _upButton->isDown() ? Obj64Tick::LEFT
                                              : Obj64Tick::STILL);
}

/// A column can crush the tick right through the wall.
void Game64Fly::keepTickInside() {
    const Rectangle inner = _frame->innerRect();
    Point& place = _tick->body().position;
    // Only the centre is tested, so a tick that merely overlaps the edge is left to the physics.
    // One found outside goes a full radius in: with the left edge at 0 and a radius of 20, x = -5
    // becomes 20.
    if (inner.contains(place)) return;
    const Rectangle room = inner.inflated(-_tick->radius(), -_tick->radius());
    place = {std::clamp(place.x, room.left(), room.right()), std::clamp(place.y, room.top(), room.bottom())};
}

void Game64Fly::sendEnemyLater() {
    delayedCall(getRandom(10, 5), this, [this] {
        _enemy->postion(_stageWidth - 50 * _sf, half(_stageHeight));
        _enemy->show();
        delayedCall(kEnemySeconds, this, [this] {
            _enemy->hide();
            sendEnemyLater();
        });
    });
}

void Game64Fly::onLaserHit() {
    // Further contacts during the rewind are ignored until resumeAt clears the flag.
    if (std::exchange(_isPaused, true)) return;
    GameAudio::playSFX(GameAudio::laser);
    setTouchable(false);
    _releaseTimer->pause();
    _tick->setDirection(Obj64Tick::STILL);
    // STILL alone would only let the vertical speed fade.
    _tick->body().velocity = {};
    // A speedUp tween still running would write the gravity back.
    killTweensOf(_space);
    _space->gravity = {};

    killTweensOf(this);
    // Brakes, runs the columns back to the right and brakes again. The place to resume is worked
    // out now, from where the tick was hit.
    Timeline::create(this)
        ->append(tween(this, 0.5).to(speed, 0))
        .append(tween(this, 0.5).to(speed, kRewindSpeed * _sf).ease(Ease::quadIn))
        .append(tween(this, 0.5).to(speed, 0), 0.5)
        .onComplete([this, x = _tick->x + kLaserRebound * _sf] { resumeAt(x); });
}

void Game64Fly::resumeAt(double x) {
    _tick->postion(x, half(_stageHeight));
    _tick->reset();
    tween(_tick, 0.3).scale(1).ease(Ease::backOut);
    _isPaused = false;
    setTouchable(true);
    _releaseTimer->resume();
    speedUp(Ease::quadOut);
}

void Game64Fly::onFinish() {
    // hasWon reads this flag, so it is set before gameComplete.
    _hasFinished = true;
    tween(_space, 1).to(_space->gravity.x, 0);
    gameComplete();
}

}  // namespace vorlax
