/*
 * Follows one finger from press to lift and shows the skin that fits. Touches and `setSelected`
 * change the flags, and `showSkin` then makes the skin picked by `currentLook` visible and hides
 * the others.
 */
#include "platform/widgets/Button.h"

namespace platform {

Button::Button() {
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    // A button taken off the stage in mid-press would otherwise keep its finger and ignore new
    // ones.
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Button::release);
}

void Button::setSelected(bool selected) {
    _selected = selected;
    showSkin();
}

DisplayObject* Button::hitTest(Point local, bool forTouch) {
    return DisplayObject::hitTest(local, forTouch);  // NOLINT(bugprone-parent-virtual-call)
}

void Button::setSkin(Look look, Ref<DisplayObject> skin) {
    removeChild(_skins[look]);
    _skins[look] = std::move(skin);
    for (const Ref<DisplayObject>& each : _skins) addChildAt(each, 0);
    showSkin();
}

Button::Look Button::currentLook() const {
    // Selected and pressed without a `SelectedDown` skin gives `Selected`. With neither selected
    // skin, the button looks as if it were not selected.
    if (_selected && _down && _skins[SelectedDown]) return SelectedDown;
    if (_selected && _skins[Selected]) return Selected;
    return _down && _skins[Down] ? Down : Default;
}

void Button::showSkin() {
    for (const Ref<DisplayObject>& skin : _skins) {
        if (skin) skin->visible = skin == _skins[currentLook()];
    }
}

void Button::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (!_finger && touch->phase == TouchPhase::Began) _finger = touch->id;
    // An empty `_finger` differs from any id, so a finger that began elsewhere and slid on is
    // ignored too.
    if (_finger != touch->id) return;

    const bool inside = hitTest(touch->getLocation(this)) != nullptr;
    if (touch->phase == TouchPhase::Ended) {
        // Released before the event goes out, so listeners find the button up.
        release();
        if (inside) dispatchEventWith(Event::TRIGGERED);
    } else {
        _down = inside;
        showSkin();
    }
}

void Button::release() {
    _finger.reset();
    _down = false;
    showSkin();
}

}  // namespace platform
