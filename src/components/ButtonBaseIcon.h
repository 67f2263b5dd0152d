#pragma once

#include "components/ScreenButton.h"

namespace vorlax {

/// A button of the icon bar: an icon of the library "buttons" inside a clear border that also takes touches.
class ButtonBaseIcon : public ScreenButton {
public:
    /// A handler is given the button that was tapped.
    using IconHandler = std::function<void(Button&)>;

    /// Adds itself to `container`.
    ButtonBaseIcon(Sprite& container, std::string_view symbol, double btnWidth, double btnHeight,
                   double border, IconHandler onTap = {});

    /// The box into which the icon is fitted, without the border.
    double btnWidth() const { return _btnWidth; }
    double btnHeight() const { return _btnHeight; }

private:
    double _btnWidth;
    double _btnHeight;
};

}  // namespace vorlax
