#include "pellor/orbek/objects/BugBase.h"

#include "pellor/orbek/objects/HockeyGame.h"

namespace vorlax {

BugBase::BugBase(BugClass pictureClass) : _bug(pictureClass()) {
    // A bug that crosses the paddle must not take the finger that is meant for it.
    touchable = false;
    _bug->scaleToHeight(0.1 * G::stageHeight);
    addChild(_bug);

    const Shape shell = Shape::circle(0.3 * _bug->width()).with(HockeyGame::HOCKEY_MATERIAL);
    _body = make<Body>(BodyType::Dynamic, std::vector{shell});
    _body->setFilter(PhysGlobals::COLLISION_GROUP_ENEMY, ~PhysGlobals::COLLISION_GROUP_BULLET);
    _body->endWith(*this);
    _body->setSpace(PhysGlobals::SPACE);
    gameClock().add(this);
}

}  // namespace vorlax
