/*
 * Shows a block of ice that glides up and down inside the frame, cracks under hits and finally
 * shatters. Its body carries the collisions and is what the tween moves; each clock tick then
 * updates the height of this display object. The constructor puts the body into
 * PhysGlobals::SPACE, so the physics space must exist by then.
 */
#include "pellor/orbek/game11/Obj11Ice.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/core/PhysBodyISO.h"
#include "platform/vector/Shape.h"

namespace vorlax {
namespace {

/// In the pixels of the pictures.
constexpr Point kOutline[] = {{0, 29},   {18, 9},   {40, 0},   {52, 9},   {61, 9},   {65, 12},
                              {85, 21},  {84, 45},  {87, 67},  {93, 87},  {87, 113}, {75, 140},
                              {55, 154}, {54, 159}, {38, 162}, {22, 173}, {8, 162},  {6, 155},
                              {0, 148},  {5, 130},  {2, 105},  {15, 78},  {0, 44}};
constexpr double kShatterFps = 10;
constexpr double kGlideSeconds = 2;
constexpr int kHitsPerCrack = 5;

}  // namespace

Obj11Ice::Obj11Ice(std::vector<Ref<Texture>> breakFrames, const Rectangle& frameRect)
    : _frameRect(frameRect), _picture(add<MovieClip>(std::move(breakFrames), kShatterFps)) {
    touchable = false;
    _picture->loop = false;
    _picture->pause();
    _picture->centrePivot();
    _picture->scaleToHeight(G::stageHeight / 3);
    // drawBody scales the outline by the picture's scale, so the picture must have its final size
    // first.
    drawBody();
    gameClock().add(this);
}

void Obj11Ice::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

// Each call turns the ice round, and the end of one glide starts the next until stop. Half the
// height is kept free at both ends, so the ice stays inside the frame.
void Obj11Ice::move() {
    _glidingDown = !_glidingDown;
    const double goal =
        _glidingDown ? _frameRect.bottom() - half(height()) : _frameRect.top() + half(height());
    tween(_body, kGlideSeconds).to(yp(), goal).ease(Ease::quadInOut).onComplete(this, [this] { move(); });
}

void Obj11Ice::reduceLife() {
    if (_destroyed) return;
    const int nextFrame = _picture->currentFrame() + 1;
    // With a life of 35, the fifth hit leaves 30 and shows frame 1, and the last leaves 0 and
    // shows frame 7, from where shatter plays on.
    if (--life % kHitsPerCrack == 0 && nextFrame < _picture->numFrames())
        _picture->setCurrentFrame(nextFrame);
    shake();
    if (life <= 0) shatter();
}

void Obj11Ice::advanceTime(double seconds) {
    y = yp();
    if (_picture->currentFrame() == _picture->numFrames() - 1) _picture->alpha = 0;
    _picture->advanceTime(seconds);
}

void Obj11Ice::drawBody() {
    classic::Shape outline;
    outline.drawPolygon({std::begin(kOutline), std::end(kOutline)});
    outline.setScale(_picture->scaleY);
    const Bitmap silhouette = outline.toBitmap();
    const PhysBitmapDataISO field(silhouette);

    _body = PhysBodyISO::run(field, field.bounds);
    _body->translateShapes({0, -5});
    // A kinematic body follows its tween and is not pushed back by the ticks that strike it.
    _body->type = BodyType::Kinematic;
    _body->setMaterial(Material::ice());
    _body->cbType = PhysGlobals::CBTYPE_ENEMY;
    _body->setUserData(PhysicsTypes::TARGET, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj11Ice::shake() {
    killTweensOf(_picture);
    // A tween killed halfway leaves the picture off centre, and without this reset quick hits
    // would make it drift.
    _picture->x = 0;
    tween(_picture, 1).x(3 * G::stageScale).ease(Ease::linear).inFrames().repeat(5).yoyo();
}

void Obj11Ice::shatter() {
    _destroyed = true;
    _picture->play();
    _body->leaveSpace();
    stop();
    // Sent last, because the game ends on this event and may be disposed before it returns.
    dispatchEventWith(DESTROYED);
}

}  // namespace vorlax
