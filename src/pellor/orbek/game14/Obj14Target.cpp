/*
 * Catches ticks in holes set in a ring on a disc. Each hole has a static sensor body and remembers
 * one tick until that tick dies. It announces both moments, and a single callback shared by the
 * holes passes them on. The total is counted afresh from the holes on request.
 */
#include "pellor/orbek/game14/Obj14Target.h"

#include <algorithm>

#include "G.h"
#include "pellor/orbek/core/GameUtils.h"

namespace vorlax {
namespace {

constexpr double kPullInSeconds = 0.2;

/// The picture's pixels are the design stage's, and the hole grows with the disc, which follows the height.
Shape catchingCircle(const Texture& picture) {
    // A picture 40 pixels wide on a stage 1.5 times the design height gives a radius of 30.
    return Shape::circle(half(picture.width()) * G::stageHeight / G::ORIGINAL_HEIGHT).asSensor();
}

}  // namespace

Obj14Hole::Obj14Hole(const Ref<Texture>& texture, Point stagePosition)
    : Image(texture), _body(make<Body>(BodyType::Static, std::vector{catchingCircle(*texture)})) {
    centrePivot();
    _body->position = stagePosition;
    _body->cbType = PhysGlobals::CBTYPE_STICKY_PLATFORM;
    _body->setUserData(PhysicsTypes::STICKY_PLATFORM, this);
    _body->setSpace(PhysGlobals::SPACE);
}

void Obj14Hole::setBullet(CatapultBullet& tick) {
    _bullet = &tick;
    tick.once(CatapultBullet::BULLET_DEAD, this, [this] {
        // Cleared before the event goes out, so that a listener counting the holes no longer finds
        // this one full.
        _bullet = nullptr;
        dispatchEventWith(BULLET_REMOVED);
    });
    // Any speed left over would work against the tween to the hole's centre.
    tick.body()->velocity = {};
    tick.tweenTo(stagePosition().x, stagePosition().y, kPullInSeconds, false);
    dispatchEventWith(BULLET_ADDED);
}

Obj14Target::Obj14Target(Ref<Texture> discTexture, const Ref<Texture>& holeTexture, int holeCount,
                         const std::function<void()>& onChange) {
    const auto disc = centredImage(std::move(discTexture));
    disc->scaleToHeight(0.6 * G::stageHeight);
    addChild(disc);
    setPosition(0.9 * G::stageWidth - half(disc->width()), half(G::stageHeight));

    const int ringRadius = toInt32(0.3 * disc->width());
    const double firstAngle = getRandom(200, 20);
    for (int i = 0; i < holeCount; ++i) {
        const Point offset = Point::polar(ringRadius, toRadians(firstAngle + 360.0 * i / holeCount));
        // The body takes stage coordinates and does not follow the disc, which must be in place
        // first; the picture takes the offset within the disc.
        const auto& hole = _holes.emplace_back(add<Obj14Hole>(holeTexture, position() + offset));
        hole->setPosition(offset);
        hole->setScale(disc->scaleX);
        hole->addEventListener(Obj14Hole::BULLET_ADDED, this, onChange);
        hole->addEventListener(Obj14Hole::BULLET_REMOVED, this, onChange);
    }
}

int Obj14Target::getTotal() const {
    return static_cast<int>(
        std::ranges::count_if(_holes, [](const auto& hole) { return hole->bullet().get(); }));
}

Obj14Hole* Obj14Target::holeOf(const CatapultBullet& tick) const {
    const auto found =
        std::ranges::find_if(_holes, [&](const auto& hole) { return hole->bullet() == &tick; });
    return found != _holes.end() ? found->get() : nullptr;
}

}  // namespace vorlax
