/*
 * Holds an ordered list of children and passes drawing, hit tests and bounds down to them. The
 * list owns the children through `Ref`, while `_parent` points back, and the two must change
 * together. Adding and removing run handlers that may alter the tree, so both check the state
 * again afterwards. A flattened sprite draws from a recording instead of its children.
 */
#include "platform/scene/Sprite.h"

#include <algorithm>

#include "platform/scene/Painter.h"

namespace platform {

Sprite::Sprite() {
    _asSprite = this;
}

Sprite::~Sprite() {
    // Children held elsewhere outlive the sprite and would otherwise keep pointing at it.
    for (const Ref<DisplayObject>& child : _children) child->_parent = nullptr;
}

void Sprite::addChild(Arg<DisplayObject> child) {
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(Arg<DisplayObject> child, int index) {
    // Keeps the child alive while its old parent lets go of it.
    const Ref<DisplayObject> held = child.get();
    if (!held || isDisposed()) return;
    if (held->_parent == this) return setChildIndex(held, index);
    // Refuses the sprite itself and its ancestors, which would close the tree into a loop.
    if (held->asSprite() && held->asSprite()->contains(this)) return;

    held->removeFromParent();
    // The handlers of that removal may have disposed either of the two, or found the child another parent.
    if (isDisposed() || held->isDisposed() || held->_parent) return;
    // The index is clamped after the removal: -5 puts the child at the bottom, 99 on top.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), held);
    held->_parent = this;
    held->announceAdded();
}

void Sprite::removeChild(Arg<DisplayObject> child, bool dispose) {
    if (!child.get() || child->_parent != this) return;
    const Ref<DisplayObject> held = child.get();
    // Handlers run while the child is still attached. They may remove or move it themselves, hence
    // the second parent check and the fresh index lookup.
    held->announceRemoved();
    if (held->_parent == this) {
        held->_parent = nullptr;
        _children.erase(_children.begin() + getChildIndex(held));
    }
    if (dispose) held->dispose();
}

void Sprite::removeChildAt(int index, bool dispose) {
    removeChild(getChildAt(index), dispose);
}

void Sprite::removeChildren(bool dispose) {
    // Walks a copy, since each removal shortens `_children`. A child that a handler has already
    // taken out is skipped by `removeChild`.
    for (const Ref<DisplayObject>& child : std::vector(_children)) removeChild(child, dispose);
}

int Sprite::numChildren() const {
    return static_cast<int>(_children.size());
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(std::string_view childName) const {
    const auto found =
        std::ranges::find_if(_children, [&](const auto& child) { return child->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(Arg<DisplayObject> child) const {
    const auto found = std::ranges::find(_children, child.get(), &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

// The index counts after the child is taken out: moving A to 2 in A B C D gives B C A D.
void Sprite::setChildIndex(Arg<DisplayObject> child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    const Ref<DisplayObject> held = child.get();
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), held);
}

bool Sprite::contains(Arg<DisplayObject> object) const {
    const DisplayObject* node = object.get();
    while (node && node != this) node = node->_parent;
    return node != nullptr;
}

void Sprite::flatten() {
    // A new recording is not yet taken, so the next `paint` records the children afresh, even if
    // the sprite was flattened before.
    if (!isDisposed()) _recording = std::make_unique<Recording>();
}

void Sprite::unflatten() {
    _recording.reset();
}

DisplayObject* Sprite::hitTest(Point local, bool forTouch) {
    if (forTouch && !(visible && touchable)) return nullptr;
    if (clipRect && !clipRect->contains(local)) return nullptr;
    // Goes from the top child down, so the first hit is the one seen in front. The sprite itself
    // is never the hit.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Point inChild = (*child)->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = (*child)->hitTest(inChild, forTouch)) return hit;
    }
    return nullptr;
}

Rectangle Sprite::boundsUnder(const Matrix& transform) const {
    // Starts as none, not as an empty rectangle, which would pull the origin into the union.
    std::optional<Rectangle> all;
    for (const Ref<DisplayObject>& child : _children) {
        const Rectangle one = child->boundsUnder(child->transformationMatrix().then(transform));
        // One child that has strayed to NaN must not take the whole layout with it.
        if (std::isnan(one.right() + one.bottom())) continue;
        all = all ? all->united(one) : one;
    }
    // With no usable child the bounds shrink to the sprite's own origin.
    if (!all) return transform.apply(Rectangle{});
    return clipRect ? all->intersection(transform.apply(*clipRect)) : *all;
}

void Sprite::paint(Painter& painter, const PaintState& state) {
    if (_recording) {
        if (!_recording->isTaken) painter.record(_children, *_recording);
        painter.replay(*_recording, state);
    } else {
        for (const Ref<DisplayObject>& child : _children) painter.paintObject(*child, state);
    }
}

void Sprite::onDispose() {
    DisplayObject::onDispose();
    unflatten();
    removeChildren(true);
}

}  // namespace platform
