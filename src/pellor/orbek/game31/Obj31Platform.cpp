/*
 * Pairs the cog and its lamps with physics bodies. The cog's wall is traced from a drawn bitmap,
 * and its body holds the angle: update() copies that to the picture, and a lamp's follow() copies
 * it, with place and spin, to the lamp. follow() must therefore be called again whenever the cog
 * has turned.
 */
#include "pellor/orbek/game31/Obj31Platform.h"

#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/core/PhysBodyISO.h"
#include "platform/vector/Shape.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

/// In the picture's pixels.
constexpr double kRimThickness = 30;

}  // namespace

Obj31Platform::Obj31Platform(const Rectangle& innerRect, Ref<Texture> texture)
    : Image(std::move(texture)), _radius(0.5 * innerRect.height) {
    centrePivot();
    const double diameter = 2 * toInt32(_radius);
    scaleToHeight(diameter);

    const Rectangle square{0, 0, diameter + 20, diameter + 20};
    classic::Shape ring;
    ring.drawRect(square);
    // The radius is in stage pixels already, but the rim's thickness is in the picture's, so it
    // alone is scaled: at half scale the 30 become 15.
    ring.drawCircle(square.centre(), _radius - kRimThickness * scaleY);
    const Bitmap picture = ring.toBitmap();
    const PhysBitmapDataISO field(picture);

    _body = PhysBodyISO::run(field, field.bounds, {8, 8}, 2, 3.5);
    _body->setMaterial({.elasticity = 1, .friction = 0});
    _body->allowMovement = false;
    PhysGlobals::markAsWall(*_body);
    _body->endWith(*this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj31Platform::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

Obj31Light::Obj31Light(Ref<Texture> activeTexture, Ref<Texture> inactiveTexture, double distance,
                       double degrees, double scale)
    : _startRotation(toRadians(degrees)), _lit(centredImage(std::move(activeTexture))) {
    touchable = false;
    Shape hexagon = Shape::regular(half(_lit->width()) * scale, 6).with(Material::steel());
    // Set off from the origin as the pictures are, so that turning the body swings it round the
    // cog's centre.
    hexagon.translate({distance, 0});
    for (const auto& picture : {centredImage(std::move(inactiveTexture)), _lit}) {
        picture->setScale(scale);
        picture->rotation = toRadians(90);
        picture->x = distance;
        addChild(picture);
    }
    _lit->visible = false;

    _body = make<Body>(BodyType::Kinematic, std::vector{hexagon});
    _body->allowMovement = false;
    // The lamp sits on the rim, so its mask leaves out walls, the cog's among them.
    _body->setFilter(PhysGlobals::COLLISION_GROUP_ENEMY, ~PhysGlobals::COLLISION_GROUP_WALL);
    _body->cbType = PhysGlobals::CBTYPE_ENEMY;
    _body->setUserData(PhysicsTypes::POINT, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj31Light::follow(const Body& cog) {
    setPosition(_body->position = cog.position);
    rotation = _body->rotation = _startRotation + cog.rotation;
    _body->angularVel = cog.angularVel;
}

void Obj31Light::toggleActive() {
    _lit->visible = !_lit->visible;
    // The state is read after the flip, so lighting a lamp plays `correct` and putting it out
    // plays `wrong`.
    GameAudio::playSFX(isActive() ? GameAudio::correct : GameAudio::wrong);
}

}  // namespace vorlax
