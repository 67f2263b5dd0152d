#pragma once

#include "Engine.h"

namespace vorlax {

/// Calls back whenever a finger comes down on the object, for as long as both it and the owner live.
inline void onPress(Arg<DisplayObject> object, Owner owner, std::function<void()> handler) {
    object->addEventListener<TouchEvent>(
        TouchEvent::TOUCH, owner, [object, handler = std::move(handler)](TouchEvent& event) {
            // Another finger of the same frame may have locked the object since this one found it.
            if (object->touchable && event.getTouch(object, TouchPhase::Began)) handler();
        });
}

}  // namespace vorlax
