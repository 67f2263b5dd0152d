#include "pellor/orbek/game12/Obj12Target.h"

#include <algorithm>

#include "G.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

/// The square's width on the design stage.
constexpr double kDesignWidth = 0.3 * G::ORIGINAL_WIDTH;

}  // namespace

Obj12Target::Obj12Target(Ref<Texture> texture, double width, double height) : Image(std::move(texture)) {
    touchable = false;
    filter = BlurFilter::createGlow(0xFFFFFF, 1, 2);
    setWidth(width);
    setHeight(height);
    const double widest = 0.3 * G::stageWidth;
    if (width > widest) scaleToWidth(widest);

    // The rim that does not hold a tick keeps its share of the square on every screen.
    const double rim = std::min(width, widest) / kDesignWidth;
    const Shape inside =
        Shape::rectangle({4 * rim, 4 * rim, this->width() - 10 * rim, this->height() - 10 * rim});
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
