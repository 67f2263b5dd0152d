/*
 * Builds the pad and the laser wall, each a picture paired with a kinematic body that joins the
 * physics space on construction. The body carries a callback type and a pointer back to its
 * picture, by which collisions can be told apart. Place either one through postion(), since moving
 * the picture alone would leave its body behind.
 */
#include "pellor/orbek/game61/Obj61Field.h"

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/objects/Laser.h"

namespace vorlax {

Obj61Platform::Obj61Platform(Ref<Texture> texture, double height)
    : Image(std::move(texture)), radius(toInt32(width())) {
    // The pivot is set in the texture's own pixels, before scaling: a picture 200 wide gets its
    // pivot at (100, 100), which is its centre only if it is square.
    pivotX = pivotY = half(radius);
    scaleToHeight(height);
    // Four fifths of the drawn pad's radius: a tick lands where it is seen to rest on the pad, at any size.
    _body = make<Body>(BodyType::Kinematic, std::vector{Shape::circle(0.4 * width()).asSensor()});
    _body->cbType = PhysGlobals::CBTYPE_STICKY_PLATFORM;
    _body->setUserData(PhysicsTypes::STICKY_PLATFORM, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj61Platform::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

Obj61EnemyWall::Obj61EnemyWall(const Ref<Texture>& laserTexture, const Ref<Texture>& blockTexture) {
    const double length = 0.65 * G::stageHeight;
    add<Laser>(laserTexture, laserTexture, length, laserTexture->height())->y = half(G::stageHeight);

    const Ref<Texture> bugTexture = sheetTexture("bugsAll", "random");
    // The origin is at the wall's top, not its middle: on a stage 800 high the length is 520, so
    // the ends lie at 140 and 660.
    for (const double end : {-length / 2, length / 2}) {
        const auto block = centredImage(blockTexture);
        const auto bug = centredImage(bugTexture);
        block->setScale(0.5 * G::stageScale);
        bug->scaleToHeight(0.9 * block->height());
        bug->rotation = toRadians(90);
        block->y = bug->y = half(G::stageHeight) + end;
        addChild(block);
        addChild(bug);
    }

    // The rectangle starts at the sprite's origin, so the wall has to be placed at y 0 to span the
    // stage.
    _body = make<Body>(BodyType::Kinematic,
                       std::vector{Shape::rectangle({0, 0, 55 * G::stageScale, G::stageHeight})});
    _body->cbType = PhysGlobals::CBTYPE_DANGER;
    _body->setUserData(PhysicsTypes::DANGER, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj61EnemyWall::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

}  // namespace vorlax
