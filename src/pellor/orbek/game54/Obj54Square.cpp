/*
 * Pairs a picture turned frame by frame with a body turned by the physics engine. They share a
 * place but not a rotation, and stopping ends only the picture.
 */
#include "pellor/orbek/game54/Obj54Square.h"

#include "pellor/orbek/objects/HockeyGame.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

constexpr double kBodyRadiansPerSecond = toRadians(108);
constexpr double kPictureRadiansPerFrame = 0.01;
constexpr double kFadeSeconds = 0.3;

// Stage pixels, the same on every screen.
constexpr double kShadowDistance = 10;
constexpr Point kBodyOffset{0, -5};

}  // namespace

Obj54Square::Obj54Square(Ref<Texture> texture) : _picture(centredImage(std::move(texture))) {
    touchable = false;
    setPosition(0.5 * G::stageWidth, 0.4 * G::stageHeight);
    _picture->scaleToHeight(0.3 * G::stageHeight);
    addChild(_picture);
    filter = BlurFilter::createDropShadow(kShadowDistance);
    // Comes after setPosition, since the body takes its place from the sprite.
    createBody();
    addEventListener(Event::ENTER_FRAME, this, [this] { orbek_rotation(); });
}

void Obj54Square::stop() {
    // Lets a second call do nothing. The flag also has to fall before the picture is disposed of,
    // because the frame handler checks it before touching the picture.
    if (!std::exchange(_isTurning, false)) return;
    tween(this, kFadeSeconds).alpha(0).onComplete(this, [this] { disposeAndClear(_picture); });
}

void Obj54Square::createBody() {
    const int side = toInt32(0.25 * G::stageHeight);
    // Kinematic, so the ball bounces off without pushing it. At a stage height of 320 its side is
    // 80, against a picture 96 high.
    const auto body = make<Body>(BodyType::Kinematic,
                                 std::vector{Shape::box(side, side).with(HockeyGame::HOCKEY_MATERIAL)});
    PhysGlobals::markAsWall(*body);
    body->position = position() + kBodyOffset;
    body->angularVel = kBodyRadiansPerSecond;
    body->endWith(*this);
    body->setSpace(PhysGlobals::SPACE);
}

void Obj54Square::orbek_rotation() {
    if (_isTurning) _picture->rotation += kPictureRadiansPerFrame;
}

}  // namespace vorlax
