/*
 * Runs a button as a small state machine over touches, with `_isDown` as its state. `setDown` is
 * where that state changes, and it refreshes texture, scale, position and opacity together.
 * Picture and label sit in an inner sprite, so the pressed look never alters the button's own
 * transform.
 */
#include "pellor/display/buttons/PLRButton.h"

#include <stdexcept>

namespace vorlax {

namespace {

constexpr double kScaleWithoutDownTexture = 0.9;

}  // namespace

PLRButton::PLRButton(Ref<Texture> upTexture, const std::string& text, Ref<Texture> downTexture)
    : _upState(std::move(upTexture)), _downState(std::move(downTexture)) {
    if (!_upState) throw std::invalid_argument("Texture cannot be null");
    if (!_downState) {
        _downState = _upState;
        scaleWhenDown = kScaleWithoutDownTexture;
    }
    _textBounds = {0, 0, _upState->width(), _upState->height()};
    _contents = add<Sprite>();
    _background = _contents->add<Image>(_upState);
    if (!text.empty()) setText(text);
    addEventListener(TouchEvent::TOUCH, this, &PLRButton::onTouch);
}

void PLRButton::setEnabled(bool enabled) {
    // Setting the same value again changes nothing, so a held button stays held.
    if (std::exchange(_enabled, enabled) == enabled) return;
    // Resets the opacity to 1, so the dimming has to follow it.
    setDown(false);
    if (!enabled) _contents->alpha = alphaWhenDisabled;
}

void PLRButton::setUpState(Ref<Texture> texture) {
    _upState = std::move(texture);
    showTexture();
}

void PLRButton::setDownState(Ref<Texture> texture) {
    _downState = std::move(texture);
    showTexture();
}

void PLRButton::setFontBold(bool bold) {
    label();
    _fontBold = bold;
}

void PLRButton::setTextBounds(const Rectangle& bounds) {
    _textBounds = bounds;
    label().setPosition(bounds.x, bounds.y);
    label().setWidth(bounds.width);
    label().setHeight(bounds.height);
}

// Makes the label on first use, with the default format and the current text bounds.
TextField& PLRButton::label() {
    if (!_label) {
        const TextFormat format = labelFormat();
        _label =
            _contents->add<TextField>(_textBounds.width, _textBounds.height, "", format.font, format.size);
        _label->format = format;
        _label->touchable = false;
    }
    return *_label;
}

// Lets the getters report the default format without creating a label.
TextFormat PLRButton::labelFormat() const {
    if (_label) return _label->format;
    return {.font = "Verdana",
            .size = 12,
            .hAlign = HAlign::Center,
            .vAlign = VAlign::Center,
            .shrinkToFit = true};
}

void PLRButton::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!_enabled || !touch) return;

    if (!_isDown) {
        if (touch->phase == TouchPhase::Began) setDown(true);
    } else if (touch->phase == TouchPhase::Moved) {
        // Letting go this way sends no event, and only a new press can hold the button again.
        if (touch->isBeyond(this, MAX_DRAG_DIST)) setDown(false);
    } else if (touch->phase == TouchPhase::Ended) {
        // Released first, so listeners already see the button up.
        setDown(false);
        dispatchEventWith(Event::TRIGGERED, true);
    }
}

void PLRButton::setDown(bool down) {
    _isDown = down;
    showTexture();
    const double scale = down ? scaleWhenDown : 1;
    _contents->setScale(scale);
    // Keeps the shrunken contents centred: a 100 by 40 picture at scale 0.9 moves by (5, 2).
    _contents->setPosition(_background->bounds().centre() * (1 - scale));
    _contents->alpha = down ? alphaWhenDown : 1;
}

void PLRButton::showTexture() {
    _background->setTexture(_isDown ? _downState : _upState);
}

}  // namespace vorlax
