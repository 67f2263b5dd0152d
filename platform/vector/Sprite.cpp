/*
 * Unites the children's bounds and paints them in order, each child putting its own place and
 * scale before the matrix passed down.
 */
#include "platform/vector/Sprite.h"

namespace platform::classic {

Rectangle Sprite::localBounds() const {
    if (_children.empty()) return {};
    Rectangle all = _children.front()->bounds();
    for (const auto& child : _children) all = all.united(child->bounds());
    return all;
}

void Sprite::paint(Bitmap& bitmap, const Matrix& toBitmap) const {
    for (const auto& child : _children) child->drawInto(bitmap, toBitmap);
}

}  // namespace platform::classic
