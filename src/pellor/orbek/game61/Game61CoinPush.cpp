/*
 * Sends ticks one at a time along a field longer than the stage, past enemies, to come to rest on
 * a pad. All are made at the outset: _currentTick is the one in play, and _target is the same tick
 * from its launch until the camera is sent back. Each frame passes the steering buttons to the
 * tick and, beyond mid-stage, lets followTarget move the camera and decide whether the tick is
 * lost or has landed. The contact handlers set up in start supply the damage and the pad state
 * that this relies on.
 */
#include "pellor/orbek/game61/Game61CoinPush.h"

#include "pellor/orbek/objects/Enemy.h"
#include "pellor/orbek/objects/SteeringButtons.h"
#include "pellor/orbek/particles/ParticleManager.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr double kCameraEase = 0.1;
constexpr double kReleaseX = 150;
constexpr double kLaterStartX = 100;
/// How far down the stage, as a share of its height, the ticks not yet needed wait hidden. Their bodies are
/// in play: measured like the ticks' size, they clear the top wall on every screen.
constexpr double kParkingY = 50.0 / 320;

/// In shares of the field's length.
std::vector<double> enemyPlaces(int count) {
    switch (count) {
        case 1: return {0.4};
        case 2: return {0.3, 0.5};
        case 3: return {0.3, 0.45, 0.6};
        case 4: return {0.3, 0.4, 0.5, 0.6};
        // Reached for 0 enemies, as init admits only 0 to 4.
        default: return {};
    }
}

}  // namespace

void Game61CoinPush::init(const GameSettings& settings) {
    AbstractPhysGame::init(settings);
    _totalEnemies = wholeTuning("total_enemies", 3, 0, 4);
    _maxEnemySpeed = tuning("max_enemy_speed", 1.5, 0.2, 60);
    _minEnemySpeed = tuning("min_enemy_speed", 3, 0.2, 60);
    _enemyDamage = tuning("enemy_damage", 50, 0, 100000);
    _tickLife = tuning("tick_life", 480, 0, 3600);
    _targetToLand = wholeTuning("target_to_land", 3, 1, 12);
    _platformFriction = tuning("platform_friction", 0.95, 0, 1);
    setupGame();
}

void Game61CoinPush::enter() {
    AbstractPhysGame::enter();
    PLRParallaxManager* camera = _paralax.get();
    // The getter gives one stage width whatever the camera's state, so the opening pan runs from
    // there to 0, over 4 s after a wait of 0.5 s.
    const TweenProperty cameraX(
        camera, [this] { return _stageWidth; }, [camera](double x) { camera->setTargetX(x); });
    tween(camera, 4).to(cameraX, 0).delay(0.5).ease(Ease::cubicInOut);
}

void Game61CoinPush::start() {
    AbstractPhysGame::start();
    // Taken at the start, not at the first spark: what the game leaves alive should not hang on how it went.
    ParticleManager& particles = ParticleManager::inst();
    onHero(Interaction::CollisionBegin, PhysGlobals::CBTYPE_WALL, [this, &particles](const Contact& contact) {
        // Contacts are in the field's coordinates, so the scroll is added, as it is for the floor.
        particles.emit(contact.point.x + scroll(), contact.point.y, ParticleManager::TYPE_SPARKS);
        GameAudio::playSFX(GameAudio::wall_beep, 0.3);
    });
    onTick(Interaction::CollisionBegin, PhysGlobals::CBTYPE_DANGER, [this](auto& tick) {
        tick.explode();
        showButtons(false);
        GameAudio::playSFX(GameAudio::laser);
    });
    onTick(Interaction::CollisionBegin, PhysGlobals::CBTYPE_ENEMY, [this](auto& tick) {
        tick.reduceLife(_enemyDamage);
        GameAudio::playSFX(GameAudio::hit_bug);
    });
    // Begin and end are handled as a pair, so the pad state lasts just as long as the overlap.
    onTick(Interaction::SensorBegin, PhysGlobals::CBTYPE_STICKY_PLATFORM,
           [this](auto& tick) { setOnPad(tick, true); });
    onTick(Interaction::SensorEnd, PhysGlobals::CBTYPE_STICKY_PLATFORM,
           [this](auto& tick) { setOnPad(tick, false); });
}

void Game61CoinPush::advanceTime(double seconds) {
    AbstractPhysGame::advanceTime(seconds);
    if (_isComplete) return;
    _floor->x = scroll();
    // Until the target passes mid-stage the camera rests. This may also land the tick and load
    // another, in which case the lines below steer the new one.
    if (_target && _target->x > half(_stageWidth)) followTarget();
    if (_btnLeft->isDown()) _currentTick->moveLeft();
    if (_btnRight->isDown()) _currentTick->moveRight();
}

// The container is filled before the camera takes it as a layer, and the frame exists before the
// walls and ticks, which measure its inner rectangle.
void Game61CoinPush::setupGame() {
    _floor = add<Obj61Background>(toInt32(_width), toInt32(_stageHeight));
    createField();
    createEnemies();
    createCamera();
    addChild(_container);
    createButtons();
    createFrame(_targetToLand);
    createWalls();
    createTicks();
}

void Game61CoinPush::createField() {
    const Ref<Texture> deck = sheetTexture("game61", "start_platform.png");
    for (const bool mirrored : {false, true}) {
        const auto side = _container->add<Image>(deck);
        side->scaleToHeight(half(_stageHeight));
        // The mirrored half is flipped about its own top edge and so extends upwards from its
        // position. On a stage 320 high one half covers 0 to 160 and the other is hung from 320
        // back up to 160.
        side->setPosition(15 * _sf, mirrored ? 2 * side->height() : 0);
        if (mirrored) side->scaleY = -side->scaleY;
    }
    _pad = _container->add<Obj61Platform>(sheetTexture("game61", "target.png"), 0.55 * _stageHeight);
    _pad->postion(0.8 * _width, half(_stageHeight));
}

void Game61CoinPush::createEnemies() {
    const Ref<Texture> texture = sheetTexture("bugsAll", "random");
    for (const double place : enemyPlaces(_totalEnemies)) {
        const auto enemy = _container->add<Enemy>(texture, 0.06 * _stageHeight);
        enemy->postion(place * _width, half(_stageHeight));
        enemy->moveUpAndDown(75 * _sf, getRandom(_minEnemySpeed, _maxEnemySpeed));
        enemy->setGraphicRotation(toRadians(90));
        enemy->scaleToHeight(0.1 * _stageHeight);
    }
    const int thickness = toInt32(5 * _sf);
    _container
        ->add<Obj61EnemyWall>(Texture::fromColor(thickness, thickness, 0xFF0000),
                              sheetTexture("game61", "platform_square_invert.png"))
        ->postion(_width - 65 * _sf, 0);
}

void Game61CoinPush::createCamera() {
    _paralax = make<PLRParallaxManager>(_containerGpu, _stageWidth, _stageHeight, kCameraEase);
    _paralax->endWith(*this);
    _paralax->addLayer(_container);
    _paralax->setBackground(_width, _stageHeight);
    _paralax->setStartPosition("right");
    _paralax->positionLayers();
    _paralax->allowTouch = false;
}

void Game61CoinPush::createButtons() {
    _btns = add<Sprite>();
    // Hidden and dead to touch until a tick is launched.
    _btns->touchable = false;
    _btns->alpha = 0;

    const Ref<Texture> arrow = sheetTexture("game61", "btn_down.png");
    const double height = 0.25 * _stageHeight;
    const double width = height * arrow->width() / arrow->height();
    const double column = 50 * _sf + half(width);
    _btnLeft = addSteeringButton(*_btns, arrow, {column, 0.4 * _stageHeight}, height, true);
    _btnRight = addSteeringButton(*_btns, arrow, {column, 0.6 * _stageHeight}, height, false);
    _btnReset = _btns->add<PLRButton>(sheetTexture("game61", "btn_reset.png"));
    _btnReset->centrePivot();
    _btnReset->scaleToWidth(width);
    _btnReset->setPosition(column, half(_stageHeight));
    _btnReset->addEventListener(Event::TRIGGERED, this, &Game61CoinPush::recall);
    for (const auto& button : {_btnLeft, _btnRight, _btnReset}) {
        // A pressed button only dims and keeps its size.
        button->scaleWhenDown = 1;
        button->alphaWhenDown = 0.5;
    }

    // Made last because its width depends on the bounds of the finished buttons, then slipped in
    // beneath them.
    const auto backdrop =
        make<Obj61BtnBackground>(toInt32(_btns->bounds().right() + 5 * _sf), toInt32(_stageHeight));
    backdrop->x = column - half(backdrop->width());
    _btns->addChildAt(backdrop, 0);
}

void Game61CoinPush::createWalls() {
    const Rectangle inner = _frame->innerRect();
    // Two bands fill the stage above and below the frame's opening along the whole field. If the
    // opening runs from 20 to 300 on a stage 320 high, they cover 0 to 20 and 300 to 320.
    const auto walls =
        make<Body>(BodyType::Kinematic,
                   std::vector{Shape::rectangle({0, 0, _width, inner.top()}),
                               Shape::rectangle({0, inner.bottom(), _width, _stageHeight - inner.bottom()})});
    walls->cbType = PhysGlobals::CBTYPE_WALL;
    walls->setSpace(_space);
}

void Game61CoinPush::createTicks() {
    const double startX = _frame->innerRect().left() + 50 * _sf;
    for (int i = 0; i < _targetToLand; ++i) {
        const auto& tick = _ticks.emplace_back(_container->add<Obj61PushBall>(_tickLife));
        tick->visible = false;
        tick->postion(startX, kParkingY * _stageHeight);
        tick->setDeadX(kReleaseX * _sf);
        tick->scaleToHeight(0.1 * _stageHeight);
        tick->addEventListener(Obj61PushBall::BALL_LAUNCHED, this, &Game61CoinPush::onLaunched);
        // The pointer is only compared, so the death of a tick that is not being followed leaves
        // the camera alone.
        tick->addEventListener(Obj61PushBall::BALL_DEAD, this, [this, dead = tick.get()] {
            if (_target == dead) returnCamera();
        });
    }
    // There is a first tick, since target_to_land is at least 1.
    _currentTick = _ticks.front();
    _currentTick->postion(startX, half(_stageHeight));
    _currentTick->visible = true;
}

// Relies on the hero being the first party of the contact and on its target being an
// Obj61PushBall.
void Game61CoinPush::onTick(Interaction interaction, physics::CbType other,
                            std::function<void(Obj61PushBall&)> handler) {
    onHero(interaction, other, [handler = std::move(handler)](const Contact& contact) {
        handler(*contact.first.target<Obj61PushBall>());
    });
}

void Game61CoinPush::setOnPad(Obj61PushBall& tick, bool isOnPad) {
    tick.setKeepAlive(isOnPad);
    tick.setFriction(isOnPad ? _platformFriction : 1);
    // Ticks that landed earlier may still report contacts with the pad, and these must not count
    // for the one in play.
    if (_currentTick == &tick) _targetOnPlatform = isOnPad;
}

void Game61CoinPush::onLaunched() {
    showButtons(true);
    GameAudio::playSFX(GameAudio::launch_tick_push);
    _target = _currentTick;
}

void Game61CoinPush::followTarget() {
    // The camera's goal grows in step with the tick's distance. With a stage of 480 and a field of
    // 1920, a tick at 1008 gives 1.1 * 480 * 960 / 1920 = 264.
    _paralax->setTargetX(1.1 * _stageWidth * (_target->x - toInt32(0.1 * _stageWidth)) / _width);
    // Past the far end the tick is lost, and its BALL_DEAD event brings the camera back.
    if (_target->x + _target->radius() > _width) return _currentTick->dead();
    // Crossing the pad is not enough: the tick must have stopped on it.
    if (_targetOnPlatform && !_currentTick->isMoving()) land();
}

void Game61CoinPush::land() {
    // With a target of 3 the third landing ends the game here, before loadTick could read past the
    // last tick.
    if (++_numLanded == _targetToLand) {
        showButtons(false);
        return gameComplete();
    }
    // Locked before loadTick, which makes _currentTick the next one.
    _currentTick->lock();
    loadTick();
    GameAudio::playSFX(GameAudio::correct);
    _frame->updateScore(_numLanded);
}

void Game61CoinPush::recall() {
    // Without a launched tick there is nothing to recall. This also absorbs a second press, since
    // loadTick clears _target.
    if (!_target || hasWon()) return;
    _currentTick->dead();
    loadTick();
}

void Game61CoinPush::loadTick() {
    // The index is the number landed, so a recall, which lands nothing, puts the same tick back at
    // the start.
    _currentTick = _ticks[_numLanded];
    _currentTick->postion(kLaterStartX * _sf, half(_stageHeight));
    _currentTick->visible = true;
    // The sensor's end event for the previous tick no longer clears this, because setOnPad
    // compares with the new _currentTick.
    _targetOnPlatform = false;
    showButtons(false);
    returnCamera();
}

void Game61CoinPush::returnCamera() {
    _target = nullptr;
    _paralax->setTarget(nullptr);
    _paralax->setTargetX(0);
    _paralax->setTargetY(half(_stageHeight));
}

void Game61CoinPush::showButtons(bool show) {
    // Touch changes at once while the fade takes 0.3 s, so buttons on their way out cannot be
    // pressed.
    _btns->touchable = show;
    tween(_btns, 0.3).alpha(show ? 1 : 0);
}

}  // namespace vorlax
