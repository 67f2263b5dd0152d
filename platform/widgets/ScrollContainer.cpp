/*
 * Scrolls a content sprite behind a clip rectangle by changing the content's `y`. A touch starts a
 * `Drag`, and its moves set the position through `dragTo`. Meanwhile `onFrame` derives a speed
 * from how far the content went since the last frame. Once the finger lifts, `glide` uses up that
 * speed and brings the content back within its ends. Position changes pass through `moveTo`.
 */
#include "platform/widgets/ScrollContainer.h"

#include <algorithm>

namespace platform {
namespace {

/// A finger that strays less than this is tapping.
constexpr double kDragThreshold = 8;
/// The share of a drag beyond an end that the content follows.
constexpr double kElasticity = 0.33;
// Shares per frame.
constexpr double kVelocitySmoothing = 0.4;
constexpr double kGlideKept = 0.96;
constexpr double kGlideKeptBeyondEnd = 0.5;
constexpr double kSpringBack = 0.2;
// Pixels a frame.
constexpr double kRestingSpeed = 0.1;
/// A touch on content that moves faster than this only catches it.
constexpr double kCatchSpeed = 2;

}  // namespace

ScrollContainer::ScrollContainer(double width, double height) : _content(add<Sprite>()) {
    // Gives `clipRect` its value, which the other methods dereference without a check.
    setSize(width, height);
    addEventListener(TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    addEventListener(Event::ENTER_FRAME, this, &ScrollContainer::onFrame);
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { _drag.reset(); });
}

void ScrollContainer::setSize(double width, double height) {
    clipRect = Rectangle{0, 0, width, height};
}

void ScrollContainer::setWidth(double width) {
    clipRect->width = width;
}

void ScrollContainer::setHeight(double height) {
    clipRect->height = height;
}

double ScrollContainer::maxScrollPosition() const {
    // Content shorter than the window gives 0, so it cannot be dragged.
    return std::max(0.0, _content->boundsUnder({}).bottom() - clipRect->height);
}

void ScrollContainer::scrollTo(double position) {
    _velocity = 0;
    moveTo(clamped(position));
}

DisplayObject* ScrollContainer::hitTest(Point local, bool forTouch) {
    if ((forTouch && !(visible && touchable)) || !clipRect->contains(local)) return nullptr;
    // While the content moves fast, the container itself is hit, so that the touch stops the glide
    // instead of pressing a button inside.
    DisplayObject* hit = std::abs(_velocity) > kCatchSpeed ? nullptr : Sprite::hitTest(local, forTouch);
    return hit ? hit : this;
}

Rectangle ScrollContainer::boundsUnder(const Matrix& transform) const {
    return transform.apply(*clipRect);
}

void ScrollContainer::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    const double fingerY = touch->getLocation(this).y;
    if (!_drag && touch->phase == TouchPhase::Began) {
        _drag = Drag{touch->id, fingerY, scrollPosition()};
        _velocity = 0;
    }
    if (!_drag || _drag->finger != touch->id) return;
    if (touch->phase == TouchPhase::Moved) dragTo(fingerY);
    if (touch->phase == TouchPhase::Ended) _drag.reset();
}

void ScrollContainer::dragTo(double fingerY) {
    const double distance = _drag->startY - fingerY;
    // Once set, this holds until the finger lifts, so dragging back to within 8 pixels of the
    // start still scrolls.
    if (std::abs(distance) > kDragThreshold && maxScrollPosition() > 0) _drag->isScrolling = true;
    if (!_drag->isScrolling) return;
    const double wanted = _drag->startPosition + distance;
    // Between the ends both values are equal and the content follows the finger exactly. With a
    // maximum of 100 and 130 wanted, it goes to 109.9, or stays at 100 without elastic edges.
    moveTo(std::lerp(clamped(wanted), wanted, hasElasticEdges ? kElasticity : 0));
}

void ScrollContainer::onFrame() {
    if (_drag) {
        // From rest, a steady 10 pixels a frame gives 4, then 6.4. A finger that pauses before
        // lifting lets the speed die away, so no flick follows.
        _velocity = std::lerp(_velocity, scrollPosition() - _lastPosition, kVelocitySmoothing);
    } else if (_velocity != 0 || scrollPosition() != 0) {
        glide();
    }
    _lastPosition = scrollPosition();
}

void ScrollContainer::glide() {
    const double position = scrollPosition() + _velocity;
    const double allowed = clamped(position);
    _velocity *= position == allowed ? kGlideKept : kGlideKeptBeyondEnd;
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;

    const bool springs = hasElasticEdges && std::abs(position - allowed) > kRestingSpeed;
    // Each frame closes a fifth of the gap: at 130 with a maximum of 100, the content goes to 124.
    if (springs) return moveTo(std::lerp(position, allowed, kSpringBack));
    // At rest on a whole pixel, where text is sharp.
    moveTo(_velocity == 0 ? std::floor(allowed) : allowed);
}

double ScrollContainer::clamped(double position) const {
    return std::clamp(position, 0.0, maxScrollPosition());
}

void ScrollContainer::moveTo(double position) {
    // A NaN passes through `clamped` unchanged and is dropped here, so the content keeps its last
    // place.
    if (std::isfinite(position)) _content->y = -position;
}

}  // namespace platform
