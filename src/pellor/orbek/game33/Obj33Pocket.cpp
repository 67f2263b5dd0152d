/*
 * Stands a pocket on its edge: two stacked pictures, the glowing one transparent until needed, a
 * number, and a static round body. The constructor does all the placing; later calls change only
 * the value, the number shown and the glow. The pictures are turned to suit the edge, while the
 * number stays upright.
 */
#include "pellor/orbek/game33/Obj33Pocket.h"

#include "pellor/orbek/core/GameUtils.h"
#include "pellor/orbek/game33/Obj33CountingBall.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

constexpr double kNumberFadeSeconds = 0.3;
constexpr double kGlowFadeSeconds = 1;
/// Of the pocket's extent across its edge.
constexpr double kRadiusShare = 0.6;

}  // namespace

// _corner must stay declared before the two images, since addPicture() reads it while they are
// being built.
Obj33Pocket::Obj33Pocket(Ref<Texture> idleTexture, Ref<Texture> glowTexture, Point centre, Corner corner)
    : _corner(corner),
      _image(addPicture(std::move(idleTexture))),
      _glowImage(addPicture(std::move(glowTexture))) {
    setPosition(centre);
    _glowImage->alpha = 0;

    _numField = add<TextField>(width() / 2, height(), "0", G::font1Medium, 20 * G::stageScale, 0xFFFFFF);
    _numField->centrePivot();
    _numField->y = 5 * G::stageScale;
    _numField->filter = BlurFilter::createGlow(COLOR_ORANGE, 1, 3);

    const double extent = corner == TOP || corner == BOTTOM ? height() : width();
    _body = make<Body>(BodyType::Static,
                       std::vector{Shape::circle(kRadiusShare * extent).with(Obj33CountingBall::MATERIAL)});
    _body->position = centre;
    _body->endWith(*this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj33Pocket::setVal(int value) {
    _val = value;
    tween(_numField, kNumberFadeSeconds).alpha(0).onComplete(this, [this] {
        // Takes _val as it is now, so if the value changed again during the fade, the latest is
        // shown.
        _numField->text = std::to_string(_val);
        tween(_numField, kNumberFadeSeconds).alpha(1);
    });
}

void Obj33Pocket::showGlowPocket() {
    tween(_glowImage, kGlowFadeSeconds).alpha(1).onComplete(this, [this] {
        tween(_glowImage, kGlowFadeSeconds).alpha(0);
    });
}

Ref<Image> Obj33Pocket::addPicture(Ref<Texture> texture) {
    const Ref<Image> picture = centredImage(std::move(texture));
    picture->scaleToHeight(toInt32(G::stageHeight / 4));
    // The bottom edge needs no turn; TOP gives -180 degrees, RIGHT -90 and LEFT 90.
    picture->rotation = toRadians(90.0 * (_corner - BOTTOM));
    addChild(picture);
    return picture;
}

}  // namespace vorlax
