/*
 * Places a node of the scene graph, measures it and tells it when it enters or leaves a stage.
 * Matrices are worked out from the public fields on each call and chained through the parents, so
 * a changed field takes effect at the next question. The stage events go down the tree from
 * announceAdded() and announceRemoved(), with a flag in each node to keep them paired.
 */
#include "platform/scene/DisplayObject.h"

#include <algorithm>

#include "platform/core/LiveCounts.h"
#include "platform/scene/Filters.h"
#include "platform/scene/Sprite.h"

namespace platform {
namespace {

/// A copy, since the handlers of stage events may add and remove children.
std::vector<Ref<DisplayObject>> childrenOf(const DisplayObject& object) {
    const Sprite* sprite = object.asSprite();
    return sprite ? sprite->children() : std::vector<Ref<DisplayObject>>{};
}

/// What has no size cannot be scaled to one, and keeps its natural scale.
double scaleFor(double wanted, double natural) {
    return natural > 0 ? wanted / natural : 1;
}

}  // namespace

DisplayObject::DisplayObject() {
    ++liveCounts.nodes;
}

DisplayObject::~DisplayObject() {
    // A disposed object was already counted out in onDispose().
    if (!isDisposed()) --liveCounts.nodes;
}

void DisplayObject::centrePivot() {
    // An empty matrix leaves the bounds in local coordinates. Since x and y stay as they are,
    // moving the pivot shifts the object within its parent.
    const Point centre = boundsUnder({}).centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double newWidth) {
    // width() measures at the current scale, so that goes back to 1 first. An object 200 wide that
    // should be 50 then gets 0.25, whatever its scale was before.
    scaleX = 1;
    scaleX = scaleFor(newWidth, width());
}

void DisplayObject::setHeight(double newHeight) {
    scaleY = 1;
    scaleY = scaleFor(newHeight, height());
}

void DisplayObject::scaleToWidth(double newWidth) {
    setScale(1);
    setScale(scaleFor(newWidth, width()));
}

void DisplayObject::scaleToHeight(double newHeight) {
    setScale(1);
    setScale(scaleFor(newHeight, height()));
}

void DisplayObject::scaleToFit(double boxWidth, double boxHeight) {
    setScale(1);
    // The smaller ratio keeps both sides inside: 200 by 100 in a box of 100 by 80 gives min(0.5,
    // 0.8) = 0.5.
    setScale(std::min(scaleFor(boxWidth, width()), scaleFor(boxHeight, height())));
}

Rectangle DisplayObject::bounds() const {
    return boundsUnder(transformationMatrix());
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    // Going up to an ancestor needs no inverse, so it is exact and survives a scale of 0.
    Matrix transform;
    // Stops at the given space or runs out above the root. For the object itself it stops at once,
    // which gives the local bounds.
    const DisplayObject* node = this;
    for (; node && node != space; node = node->_parent)
        transform = transform.then(node->transformationMatrix());
    // With no space given, both are null here and the transform already leads out of the root.
    // Otherwise the space lies on another branch, and its inverse leads from the root back down to
    // it.
    return boundsUnder(node == space ? transform : transform.then(space->toRoot().inverted()));
}

Rectangle DisplayObject::boundsUnder(const Matrix& transform) const {
    return transform.apply(localBounds());
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix matrix = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        // The directions of the local x and y axes after turning. A quarter turn makes both (0, 1)
        // up to rounding, and the matrix then sends local x to (0, 1) and local y to (-1, 0).
        const Point across = Point::polar(1, rotation + skewY);
        const Point down = skewX == skewY ? across : Point::polar(1, rotation + skewX);
        matrix = {scaleX * across.x, scaleX * across.y, -scaleY * down.y, scaleY * down.x, 0, 0};
    }
    // Shifts the matrix so that the pivot lands exactly on (x, y).
    const Point pivot = matrix.apply(Point{pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Point DisplayObject::localToGlobal(Point local) const {
    return toRoot().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return toRoot().inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (forTouch && !(visible && touchable)) return nullptr;
    return boundsUnder({}).contains(local) ? this : nullptr;
}

Stage* DisplayObject::stage() const {
    // The cast lets a const object return a stage that can be changed. A root that is no stage
    // answers null.
    auto* root = const_cast<DisplayObject*>(this);
    while (root->_parent) root = root->_parent;
    return root->asStage();
}

void DisplayObject::removeFromParent(bool andDispose) {
    // The parent may hold the last reference, and without this one the object could be gone before
    // dispose().
    const Ref<DisplayObject> self = this;
    if (_parent) _parent->removeChild(this);
    if (andDispose) dispose();
}

std::vector<DrawnText> DisplayObject::ownTexts() const {
    return {};
}

void DisplayObject::onDispose() {
    --liveCounts.nodes;
    // Has to come before the base class ends the listeners, or they would miss the removal from
    // the stage.
    if (_parent) _parent->removeChild(this);
    filter = nullptr;
    EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

Matrix DisplayObject::toRoot() const {
    return _parent ? transformationMatrix().then(_parent->toRoot()) : transformationMatrix();
}

void DisplayObject::announceAdded() {
    if (_announced || !stage()) return;
    // Set before the event goes out, so that a handler which leads back here does not send it
    // twice.
    _announced = true;
    dispatchEventWith(Event::ADDED_TO_STAGE);
    // Each child asks for its stage itself, so if a handler has taken this branch off again, the
    // children stay silent.
    for (const Ref<DisplayObject>& child : childrenOf(*this)) child->announceAdded();
}

void DisplayObject::announceRemoved() {
    // Has to run while the parent link still stands. An object already told goes on if it still
    // has a stage, for its children's sake.
    if (!_announced && !stage()) return;
    // Already told, when its own handler removes it again; the children still have to hear before it leaves.
    if (std::exchange(_announced, false)) dispatchEventWith(Event::REMOVED_FROM_STAGE);
    for (const Ref<DisplayObject>& child : childrenOf(*this)) {
        // A handler may have put the child, or this whole branch, back on the stage.
        if (child->_parent == this && !_announced) child->announceRemoved();
    }
}

}  // namespace platform
