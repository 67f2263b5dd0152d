#include "pellor/orbek/game12/Obj12Target.h"

#include "G.h"
#include "platform/scene/Filters.h"

namespace vorlax {

Obj12Target::Obj12Target(Ref<Texture> texture, double width, double height) : Image(std::move(texture)) {
    touchable = false;
    filter = BlurFilter::createGlow(0xFFFFFF, 1, 2);
    setWidth(width);
    setHeight(height);
    if (const double widest = 0.3 * G::stageWidth; width > widest) scaleToWidth(widest);

    const Shape inside = Shape::rectangle({4, 4, this->width() - 10, this->height() - 10});
    _body = make<Body>(BodyType::Kinematic, std::vector{inside.asSensor()});
    _body->cbType = PhysGlobals::CBTYPE_STICKY;
    _body->setUserData(PhysicsTypes::TARGET, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj12Target::postion(double newX, double newY) {
    setPosition(newX, newY);
    _body->position = position();
}

}  // namespace vorlax
