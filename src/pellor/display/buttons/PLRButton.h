#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextField.h"
#include "platform/scene/Touch.h"

namespace vorlax {
using namespace platform;

/// A texture with an optional label. It sends a bubbling `Event::TRIGGERED` when it is released while held.
class PLRButton : public Sprite {
public:
    /// How far outside the button a finger may stray before it lets go, in stage pixels.
    static constexpr double MAX_DRAG_DIST = 50;

    /// Without a down texture the button shrinks while held. Throws without an up texture.
    explicit PLRButton(Ref<Texture> upTexture, const std::string& text = "", Ref<Texture> downTexture = {});

    double scaleWhenDown = 1;
    double alphaWhenDown = 1;
    double alphaWhenDisabled = 0.5;
    bool useHandCursor = true;

    /// Pressed, and neither released nor dragged away.
    bool isDown() const { return _isDown; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    const Ref<Texture>& upState() const { return _upState; }
    const Ref<Texture>& downState() const { return _downState; }
    void setUpState(Ref<Texture> texture);
    void setDownState(Ref<Texture> texture);

    // The first of these setters to be called makes the label.

    std::string text() const { return _label ? _label->text : ""; }
    std::string fontName() const { return labelFormat().font; }
    double fontSize() const { return labelFormat().size; }
    Color fontColor() const { return labelFormat().color; }
    bool fontBold() const { return _fontBold; }
    VAlign textVAlign() const { return labelFormat().vAlign; }
    HAlign textHAlign() const { return labelFormat().hAlign; }
    Rectangle textBounds() const { return _textBounds; }
    void setText(std::string text) { label().text = std::move(text); }
    void setFontName(std::string font) { label().format.font = std::move(font); }
    void setFontSize(double size) { label().format.size = size; }
    void setFontColor(Color color) { label().format.color = color; }
    /// The game's one typeface is bold already, so this does not change the look.
    void setFontBold(bool bold);
    void setTextVAlign(VAlign align) { label().format.vAlign = align; }
    void setTextHAlign(HAlign align) { label().format.hAlign = align; }
    void setTextBounds(const Rectangle& bounds);

    bool wantsHandCursor() const override { return useHandCursor && _enabled; }

private:
    TextField& label();
    TextFormat labelFormat() const;
    void onTouch(TouchEvent& event);
    void setDown(bool down);
    void showTexture();

    Ref<Texture> _upState;
    Ref<Texture> _downState;
    Ref<Sprite> _contents;
    Ref<Image> _background;
    Ref<TextField> _label;
    Rectangle _textBounds;
    bool _fontBold = false;
    bool _enabled = true;
    bool _isDown = false;
};

}  // namespace vorlax
