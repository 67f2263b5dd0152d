/*
 * Turns a target's position on the stage into a resting place for each layer. Drags and the target
 * setters move the target, and `wayToRest` works out how far a layer still has to go.
 * `advanceTime` covers a share of that way each frame, while `positionLayers` covers it at once.
 * Frames arrive only after `activate` has put the manager on the foreground juggler.
 */
#include "pellor/core/PLRParallaxManager.h"

#include <algorithm>

#include "managers/GpuLayerManager.h"
#include "platform/core/Numbers.h"

namespace vorlax {

PLRParallaxManager::PLRParallaxManager(Arg<DisplayObject> display, double stageWidth, double stageHeight,
                                       double ease)
    : ease(ease),
      _stageSize{stageWidth, stageHeight},
      _centre{std::trunc(stageWidth / 2), std::trunc(stageHeight / 2)},
      _background(_stageSize),
      _defaultTarget(make<Sprite>()),
      _target(_defaultTarget) {
    // At the centre the scroll is zero, so the layers rest at the middle of their range.
    _defaultTarget->setPosition(_centre);
    display->addEventListener(TouchEvent::TOUCH, this, &PLRParallaxManager::onTouch);
}

void PLRParallaxManager::addLayer(Ref<DisplayObject> display, double scrollFactorX, double scrollFactorY,
                                  bool isBackground) {
    if (isBackground) setBackground(display->width(), display->height());
    // Read before the next line moves `display` away. `wayToRest` measures from this first
    // position, not from where the layer has got to.
    const Point start = display->position();
    _layers.push_back({std::move(display), {scrollFactorX, scrollFactorY}, start});
}

void PLRParallaxManager::setStartPosition(std::string_view x, std::string_view y) {
    if (x == "left") _target->x = 0;
    if (x == "center") _target->x = _centre.x;
    if (x == "right") _target->x = _stageSize.x;
    if (y == "top") _target->y = 0;
    if (y == "center") _target->y = _centre.y;
    if (y == "bottom") _target->y = _stageSize.y;
    percentageX = _target->x / _stageSize.x;
    percentageY = _target->y / _stageSize.y;
}

void PLRParallaxManager::positionLayers(bool setX, bool setY, bool activate) {
    // Passing false also turns touch off, but it does not take the manager off a juggler that it
    // has already joined.
    allowTouch = activate;
    if (activate) this->activate();
    for (const ParallaxLayer& layer : _layers) {
        const Point way = wayToRest(layer);
        if (setX) layer.display->x += toInt32(way.x);
        if (setY) layer.display->y += toInt32(way.y);
    }
}

void PLRParallaxManager::activate() {
    GpuLayerManager::gpuFG().juggler().add(this);
}

void PLRParallaxManager::setTarget(Ref<DisplayObject> target) {
    allowTouch = false;
    _target = target ? std::move(target) : _defaultTarget;
}

void PLRParallaxManager::setTargetX(double x) {
    _target->x = std::clamp(x, 0.0, _stageSize.x);
    percentageX = _target->x / _stageSize.x;
}

void PLRParallaxManager::setTargetY(double y) {
    _target->y = std::clamp(y, 0.0, _stageSize.y);
    percentageY = _target->y / _stageSize.y;
}

void PLRParallaxManager::advanceTime(double) {
    for (const ParallaxLayer& layer : _layers) {
        // With an ease of 0.5 and a resting target, a layer 80 away moves by 40, then 20, then 10.
        layer.display->setPosition(layer.display->position() + wayToRest(layer) * ease);
    }
}

void PLRParallaxManager::destroy() {
    endDependents();
    _layers.clear();
}

// Take a stage 400 wide, a background 600 wide, and a layer with start 0 and factor 1. The range
// is 100, so the layer rests at x -100 with the target at the centre, at 0 with it at the left
// edge and at -200 with it at the right edge. A factor of 0.5 halves the swing around -100. Both
// stage sides must be non-zero, because the centre is a divisor.
Point PLRParallaxManager::wayToRest(const ParallaxLayer& layer) const {
    const Point range = (_background - _stageSize) / 2;
    const Point movement = _target->position() - _centre;
    const Point scroll{movement.x / _centre.x * range.x * layer.scrollFactor.x,
                       movement.y / _centre.y * range.y * layer.scrollFactor.y};
    return layer.start - range - scroll - layer.display->position();
}

void PLRParallaxManager::onTouch(TouchEvent& event) {
    auto* display = static_cast<DisplayObject*>(event.currentTarget);
    const Touch* touch = event.getTouch(display, TouchPhase::Moved);
    if (!allowTouch || !touch) return;

    const Point movement = touch->getMovement(display->parent() ? display->parent() : display);
    // Moving the target against the finger makes the layers follow it: a drag to the right lowers
    // the target's x, which raises each resting x where the range and factor are positive.
    const Point to = _target->position() + (_flip ? movement : -movement);
    setTargetX(to.x);
    setTargetY(to.y);
}

}  // namespace vorlax
