/*
 * Runs a slingshot from a pool of reusable ticks. `createBullets` fills the pool, and
 * `loadCatapult` takes a free tick and pins it to the base with a joint. Touches drag the joint's
 * anchor, the tick and the bands together, and letting go either launches the tick or puts it
 * back. With automatic reloading, both the delay after a shot and the death of a tick lead back to
 * `loadCatapult`.
 */
#include "pellor/orbek/objects/Catapult.h"

#include <algorithm>

#include "G.h"
#include "pellor/math/PLRMath.h"

namespace vorlax {
namespace {

constexpr int kUnlimitedPoolStart = 20;
/// A shorter pull, or one that is not to the left, launches nothing.
constexpr double kShortestPull = 5;
constexpr double kBandSeconds = 0.2;
/// A tick's radius, and its picture's height while it is loaded, as shares of the stage's height.
constexpr double kTickRadius = 0.04;
constexpr double kLoadedTickSize = 0.1;

}  // namespace

Catapult::Catapult(int id, Textures textures, double force, BulletClass bulletClass)
    : force(force),
      _id(id),
      _tickTexture(textures.tick),
      _bulletClass(std::move(bulletClass)),
      _base(add<Sprite>()) {
    buildBase(textures);
    _joint->endWith(*this);
    _joint->setSpace(PhysGlobals::SPACE);
    addEventListener(TouchEvent::TOUCH, this, &Catapult::onTouch);
}

void Catapult::setPos(double baseX, double baseY, double baseRotation) {
    _base->setPosition(baseX, baseY);
    _base->rotation = baseRotation;
    if (_current) holdAt(basePoint());
}

// Converted here and now, so a design pixel set later does not change it. A pull of 30 at 2 stage
// pixels each is stored as 60.
void Catapult::setMaxPull(double pull) {
    _maxPull = pull * _designPixel.value_or(G::stageScale);
}

double Catapult::tickRadius() const {
    return ofStageHeight(kTickRadius);
}

double Catapult::ofStageHeight(double share) const {
    return _designPixel ? share * G::ORIGINAL_HEIGHT * *_designPixel : share * G::stageHeight;
}

void Catapult::createBullets(int total, double life) {
    _bounded = total != kUnlimited;
    _bulletLife = life;
    // A total of -1 starts with 20 ticks and may grow; 0 or any other negative total gives an
    // empty pool.
    _totalBullets = _bounded ? std::max(total, 0) : kUnlimitedPoolStart;
    for (int i = 0; i < _totalBullets; ++i) addBullet();
    // The first tick is loaded at once, so the reload type has to be chosen before this call.
    if (reloadType == RELOAD_AUTO) loadCatapult();
}

void Catapult::hideBullets() {
    int hidden = 0;
    for (const auto& bullet : _bullets) {
        // The loaded tick is skipped here and put back at the base below. `hidden` counts just the
        // ticks that shrink, so the third one starts after 0.1 s whatever its place in the pool.
        if (!bullet->active || bullet == _current) continue;
        bullet->body()->leaveSpace();
        tween(bullet->display(), 0.5).scale(0).ease(Ease::backIn).delay(0.05 * hidden++);
    }
    if (_current) holdAt(basePoint());
    _touchBegan = _dragged = _joint->active = false;
}

void Catapult::kill() {
    // Set first, because ending a tick sends `BULLET_DEAD`, whose listener would otherwise load
    // the next one. It also stops a delayed load that is still waiting.
    _killed = true;
    removeEventListeners(TouchEvent::TOUCH, this);
    if (_bullets.empty()) return;
    for (const auto& bullet : _bullets) bullet->kill();
    _joint->active = false;
    for (const auto& band : {_upperBand, _lowerBand}) tween(band, kBandSeconds).scale(0);
}

void Catapult::buildBase(const Textures& textures) {
    // Leaves touches to the ticks, which are the catapult's other children.
    _base->touchable = false;
    const auto addPart = [this](const Ref<Texture>& texture, Point pivot, double height, Point place) {
        auto part = _base->add<Image>(texture);
        part->pivotX = pivot.x * texture->width();
        part->pivotY = pivot.y * texture->height();
        part->scaleToHeight(height);
        part->setPosition(place);
        return part;
    };
    // At a stage height of 800 the yoke is 200 high and its prongs lie 100 above and below the
    // centre. Each band pivots on its prong end, so stretching it moves the end at the tick.
    const double yoke = 0.25 * G::stageHeight;
    const double arm = half(yoke);
    addPart(textures.detail, {0.4, 0.5}, yoke, {});
    _upperBand = addPart(textures.band, {0.5, 0}, arm, {0, -arm});
    _lowerBand = addPart(textures.band, {0.5, 1}, arm, {0, arm});
    for (const double prongY : {-arm, arm}) {
        addPart(textures.column, {0, 0.5}, 25 * G::stageScale, {-8 * G::stageScale, prongY});
    }
}

Ref<CatapultBullet> Catapult::addBullet() {
    auto bullet = _bulletClass ? _bulletClass(_tickTexture, _id, _bulletLife, tickRadius())
                               : make<CatapultBullet>(_tickTexture, _id, _bulletLife, tickRadius());
    bullet->endWith(*this);
    addChild(bullet->display());
    return _bullets.emplace_back(bullet);
}

void Catapult::loadCatapult() {
    if (_current || _killed) return;
    const auto free = std::ranges::find_if(_bullets, [](const auto& bullet) { return bullet->isFree(); });
    // A bounded pool with no free tick loads nothing here; the death of a tick in flight tries
    // again. An unlimited pool grows instead, but not under controlled reloading.
    if (free != _bullets.end()) {
        _current = *free;
    } else if (!_bounded && reloadType == RELOAD_AUTO) {
        _current = addBullet();
    } else {
        return;
    }
    _current->display()->rotation = _current->body()->rotation = 0;
    // Needed at each load, since `kill` leaves the picture shrunk to nothing.
    _current->display()->setScale(ofStageHeight(kLoadedTickSize) / _tickTexture->height());
    _current->once(CatapultBullet::BULLET_DEAD, this, [this] {
        if (reloadType == RELOAD_AUTO) loadCatapult();
    });
    _current->activate();
    // `tweenTo` can leave the body unable to move.
    _current->body()->allowMovement = true;
    _current->postion(_base->x, _base->y);
    _joint->body = _current->body();
    _joint->worldAnchor = basePoint();
    _joint->active = _joint->stiff = true;
}

void Catapult::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || !_current) return;
    if (touch->phase == TouchPhase::Began) _touchBegan = true;
    // A second finger may still rest on a tick that has been launched.
    if (!_touchBegan) return;
    if (touch->phase == TouchPhase::Moved) dragTo(touch->global);
    if (touch->phase == TouchPhase::Ended && _dragged) letGo();
}

void Catapult::dragTo(Point finger) {
    _dragged = true;
    killTweensOf(_upperBand);
    killTweensOf(_lowerBand);
    const double distance = PLRMath::distance(finger, basePoint());
    // Beyond the limit the tick keeps the finger's direction: with a limit of 60 and a finger 120
    // away, the factor is 0.5. A finger exactly on the base takes the factor 1, so nothing is
    // divided by zero.
    holdAt(basePoint() + (finger - basePoint()) * (distance < _maxPull ? 1 : _maxPull / distance));
}

void Catapult::letGo() {
    _touchBegan = _dragged = false;
    // Points from the tick to the base, the way it will fly. With the base at x = 100, a tick at
    // 60 gives 40 and is launched, while one at 97 gives 3 and goes back.
    const Point pull = basePoint() - _current->body()->position;
    pull.x > kShortestPull ? launch(pull) : holdAt(basePoint());
}

void Catapult::launch(Point pull) {
    _current->fire(force * pull.x, force * pull.y);
    // Called while the tick still counts as loaded, but already has its velocity.
    if (onFireCallback) onFireCallback(*_current);
    _current = nullptr;
    _joint->active = false;
    _joint->body = nullptr;
    resetBand();
    // If the tick dies before the delay is over, its death has already loaded the next one, and
    // this call finds the catapult occupied.
    if (reloadType == RELOAD_AUTO) delayedCall(reloadDelay, this, [this] { loadCatapult(); });
}

// Needs a loaded tick. The anchor moves with it, or the joint would draw the tick back to the old
// place.
void Catapult::holdAt(Point point) {
    _joint->worldAnchor = point;
    _current->postion(point.x, point.y);
    updateBand();
}

void Catapult::updateBand() {
    // The bands are children of the base and the tick is not, so its place is first turned into
    // the base's coordinates.
    const Point tick = _base->transformationMatrix().inverted().apply(_current->display()->position());
    const auto stretch = [&](Image& band, double side) {
        const Point end = tick + Point{0, 2 * side};
        band.scaleY = PLRMath::distance(end, band.position()) / band.texture()->height();
        // The quarter turn makes 0 the angle of a band that hangs straight between prong and
        // centre. For the upper band at (0, -100) and a tick at the origin, the direction is
        // straight down, kPi / 2, less kPi / 2.
        band.rotation = (end - band.position()).angle() + side * kPi / 2;
    };
    stretch(*_upperBand, -1);
    stretch(*_lowerBand, 1);
}

void Catapult::resetBand() {
    for (const auto& band : {_upperBand, _lowerBand})
        tween(band, kBandSeconds).turnTo(band->rotation, 0).ease(Ease::elasticOut);
}

}  // namespace vorlax
