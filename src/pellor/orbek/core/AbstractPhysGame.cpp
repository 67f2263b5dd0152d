/*
 * Adds a physics space to the life of a mini-game. init creates the space and publishes it in
 * PhysGlobals::SPACE, where game objects find it when they make their bodies, so a scene must be
 * built after that. Clock ticks step it once the game is entered, and purge, disposal or the
 * destructor takes it down.
 */
#include "pellor/orbek/core/AbstractPhysGame.h"

#include "pellor/orbek/particles/ParticleManager.h"
#include "platform/scene/Layer.h"
#include "res/GameAudio.h"

namespace vorlax {

AbstractPhysGame::~AbstractPhysGame() {
    destroyPhysSpace();
}

void AbstractPhysGame::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    createPhysSpace();
}

void AbstractPhysGame::advanceTime(double seconds) {
    // stop leaves _isStarted set, so bodies keep moving after it until leave or purge.
    if (!_isStarted || !_space) return;
    _space->step(seconds);
    if (_shouldDrawDebug && _debug) drawDebug();
}

void AbstractPhysGame::stop() {
    if (_debug) _debug->removeChildren(true);
    AbstractGame::stop();
}

void AbstractPhysGame::purge() {
    AbstractGame::purge();
    destroyPhysSpace();
}

void AbstractPhysGame::createPhysSpace() {
    _space = make<physics::Space>(_sf);
    PhysGlobals::SPACE = _space.get();
    if (!_shouldDrawDebug) return;
    // This sprite hangs on the stage, outside the game's root sprite, so destroyPhysSpace has to
    // dispose it separately.
    _debug = G::stage->add<Sprite>();
    _debug->touchable = false;
}

void AbstractPhysGame::onDispose() {
    destroyPhysSpace();
    AbstractGame::onDispose();
}

void AbstractPhysGame::onHero(Interaction interaction, physics::CbType other,
                              std::function<void(const Contact&)> handler) {
    if (_space) _space->addListener(interaction, PhysGlobals::CBTYPE_HERO, other, this, std::move(handler));
}

void AbstractPhysGame::beepOnWallHits(double volume) {
    onHero(Interaction::CollisionBegin, PhysGlobals::CBTYPE_WALL, [volume](const Contact& contact) {
        ParticleManager::inst().emit(contact.point.x, contact.point.y, ParticleManager::TYPE_SPARKS);
        GameAudio::playSFX(GameAudio::wall_beep, volume);
    });
}

// Unlike onHero, this does not test for a space, so call it only between init and purge.
void AbstractPhysGame::removeDrag() {
    _space->worldLinearDrag = _space->worldAngularDrag = 0;
}

void AbstractPhysGame::drawDebug() {
    Bitmap outlines(_stageWidth, _stageHeight);
    _space->drawDebug(outlines);
    _debug->removeChildren(true);
    _debug->add<Image>(std::move(outlines));
}

// May run several times for one game, since purge, onDispose and the destructor all call it.
void AbstractPhysGame::destroyPhysSpace() {
    // The next level's game may have been built already.
    if (PhysGlobals::SPACE == _space.get()) PhysGlobals::SPACE = nullptr;
    disposeAndClear(_space);
    disposeAndClear(_debug);
}

}  // namespace vorlax
