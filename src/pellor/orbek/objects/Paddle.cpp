/*
 * Slides a bat by moving the anchor of a stiff joint sideways: the body follows, and each clock
 * tick copies its position to both pictures. The sprite itself is not moved, only the pictures
 * inside it.
 */
#include "pellor/orbek/objects/Paddle.h"

#include "pellor/orbek/objects/HockeyGame.h"

namespace vorlax {
namespace {

constexpr double kMargin = 95;
constexpr double kFlashSeconds = 0.3;

}  // namespace

Paddle::Paddle(Point foot)
    : _base(centredImage("game51", "player_line.png")),
      _flash(centredImage("game51", "player_line_hit.png")) {
    for (const auto& picture : {_base, _flash}) {
        picture->scaleToWidth(G::stageWidth / 4);
        picture->setPosition(foot.x, foot.y - half(picture->height()));
        addChild(picture);
    }
    _flash->alpha = 0;
    // Has to follow the loop, since the body takes its size and place from the scaled picture.
    createBody();
    gameClock().add(this);
    addEventListener(TouchEvent::TOUCH, this, &Paddle::onTouch);
    hit();
}

void Paddle::advanceTime(double) {
    _base->setPosition(_body->position);
    _flash->setPosition(_body->position);
}

void Paddle::hit() {
    // Fades in and back out over 0.6 seconds in all. A second tween begun midway would return to a
    // half-lit value and leave the flash showing.
    if (!isTweening(_flash)) tween(_flash, kFlashSeconds).alpha(1).repeat(1).yoyo();
}

void Paddle::stop() {
    gameClock().remove(this);
}

int Paddle::margin() {
    return toInt32(kMargin * G::stageScale);
}

void Paddle::createBody() {
    // The rest of the picture is glow.
    const Shape bar = Shape::box(toInt32(0.9 * _base->width()), toInt32(0.6 * _base->height()));
    _body = make<Body>(BodyType::Dynamic, std::vector{bar.with(HockeyGame::HOCKEY_MATERIAL)});
    // The spike strip is in this same group, so the bat can rest against it without colliding.
    _body->setFilter(PhysGlobals::COLLISION_GROUP_BULLET, ~PhysGlobals::COLLISION_GROUP_BULLET);
    _body->position = _base->position();
    _body->cbType = PhysGlobals::CBTYPE_PADDLE;
    _body->setUserData(PhysicsTypes::PADDLE, this);
    _body->allowRotation = false;
    _body->setSpace(PhysGlobals::SPACE);

    _joint = make<PivotJoint>(_body);
    _joint->worldAnchor = _body->position;
    _joint->stiff = _joint->active = true;
    _joint->endWith(*this);
    _joint->setSpace(PhysGlobals::SPACE);
}

void Paddle::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Moved);
    if (!touch) return;
    const double fingerX = touch->global.x;
    // On a stage 1000 wide at scale 1, fingers from 95 to 905 count; beyond that the bat keeps its
    // last target. The anchor's height is left alone, which holds the bat on its line.
    if (fingerX >= margin() && fingerX <= G::stageWidth - margin()) _joint->worldAnchor.x = fingerX;
}

}  // namespace vorlax
