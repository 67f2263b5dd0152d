/*
 * Turns touches into taps: a press arms the sprite, and lifting the finger while it is armed
 * dispatches `Triggered`. The touch listener is present only after `setEnabled(true)`.
 */
#include "pellor/display/PLRSprite.h"

namespace vorlax {

void PLRSprite::setEnabled(bool enabled) {
    _enabled = touchable = enabled;
    if (enabled) {
        addEventListener(TouchEvent::TOUCH, this, &PLRSprite::onTouch);
    } else {
        removeEventListener(TouchEvent::TOUCH, this, &PLRSprite::onTouch);
        _isDown = false;
    }
}

void PLRSprite::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    switch (touch->phase) {
        case TouchPhase::Began: _isDown = true; break;
        // Once disarmed by straying, coming back does not arm it again.
        case TouchPhase::Moved: _isDown = _isDown && !touch->isBeyond(this, MAX_DRAG_DIST); break;
        case TouchPhase::Ended:
            if (std::exchange(_isDown, false)) dispatchEvent(Triggered(touch->global));
            break;
        case TouchPhase::Stationary: break;
    }
}

}  // namespace vorlax
