#pragma once

#include <string>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/scene/Sprite.h"

namespace vorlax {
using namespace platform;

// What a scene holds and what it shows. All lists are in drawing order, the topmost last; all places are in
// stage coordinates.

/// `root` and everything below it.
std::vector<DisplayObject*> nodesBelow(DisplayObject& root);

/// Those of them that are of the class, showing or not.
template <class T>
std::vector<T*> findAllBelow(DisplayObject& root) {
    std::vector<T*> found;
    for (DisplayObject* node : nodesBelow(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The part of the object's bounds that can be seen. Empty when it is hidden, clipped or off the stage.
Rectangle showingBounds(const DisplayObject& object);
inline bool isShowing(const DisplayObject& object) {
    return !showingBounds(object).isEmpty();
}

/// The texts that can be seen, live or drawn into a texture.
std::vector<DrawnText> showingTexts(DisplayObject& root);
/// Their words alone.
std::vector<std::string> textsOf(DisplayObject& root);

std::string classNameOf(const DisplayObject& object);

}  // namespace vorlax
