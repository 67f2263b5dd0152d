/*
 * Answers questions about fingers: where one is in a given space, and which ones touch an object.
 * Both lookups of `TouchEvent` filter through `matches` and return pointers into `touches`, valid
 * only as long as the array behind that span.
 */
#include "platform/scene/Touch.h"

#include "platform/scene/Sprite.h"

namespace platform {
namespace {

bool matches(const Touch& touch, const DisplayObject* object, std::optional<TouchPhase> phase) {
    if (!object || (phase && touch.phase != *phase)) return false;
    // A sprite also matches touches on its descendants; other objects match only themselves.
    return object->asSprite() ? object->asSprite()->contains(touch.target) : touch.target.get() == object;
}

}  // namespace

Point Touch::getLocation(Arg<DisplayObject> space) const {
    return space.get() ? space->globalToLocal(global) : global;
}

Point Touch::getMovement(Arg<DisplayObject> space) const {
    // Both points go through the object's present transformation, so its own motion since the last
    // event does not count.
    return getLocation(space) - (space.get() ? space->globalToLocal(previousGlobal) : previousGlobal);
}

bool Touch::isBeyond(Arg<DisplayObject> object, double margin) const {
    const Rectangle reach = object->getBounds(nullptr).inflated(margin, margin);
    // A finger exactly on the margin is not yet beyond.
    return global.x < reach.left() || global.x > reach.right() || global.y < reach.top() ||
           global.y > reach.bottom();
}

const Touch* TouchEvent::getTouch(Arg<DisplayObject> object, std::optional<TouchPhase> phase) const {
    // Fallback for when every matching finger is resting; the first one wins.
    const Touch* resting = nullptr;
    for (const Touch& touch : touches) {
        if (!matches(touch, object.get(), phase)) continue;
        if (touch.phase != TouchPhase::Stationary) return &touch;
        if (!resting) resting = &touch;
    }
    return resting;
}

std::vector<const Touch*> TouchEvent::getTouches(Arg<DisplayObject> object,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches) {
        if (matches(touch, object.get(), phase)) found.push_back(&touch);
    }
    return found;
}

}  // namespace platform
