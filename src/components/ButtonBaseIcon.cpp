/*
 * Draws the frames of a vector symbol into textures and uses them as button skins. The constructor
 * does it all: it fits and centres the icon, makes a skin for each look and joins the container.
 */
#include "components/ButtonBaseIcon.h"

#include "stavel/managers/display/SymbolAssetsManager.h"

namespace vorlax {
namespace {

constexpr int kNormalFrame = 1;
constexpr int kPressedFrame = 2;
constexpr int kSelectedFrame = 3;
constexpr int kSelectedPressedFrame = 4;

}  // namespace

ButtonBaseIcon::ButtonBaseIcon(Sprite& container, std::string_view symbol, double btnWidth, double btnHeight,
                               double border, IconHandler onTap)
    : ScreenButton(onTap ? Handler([this, onTap] { onTap(*this); }) : Handler()),
      _btnWidth(btnWidth),
      _btnHeight(btnHeight) {
    // The border widens the touch area around the icon: 32 with a border of 8 gives a canvas of
    // 48.
    const Point canvasSize{btnWidth + 2 * border, btnHeight + 2 * border};
    classic::Clip icon = SymbolAssetsManager::getMC("buttons", symbol);
    icon.fitInto(btnWidth, btnHeight);
    icon.x = half(canvasSize.x - icon.width());
    icon.y = half(canvasSize.y - icon.height());

    const auto skin = [&](int frame) {
        icon.gotoAndStop(frame);
        // The clip is captured by value after its frame is chosen. The recipe can thus run after
        // the constructor has returned, and moving on to the next frame does not alter this skin.
        return make<Image>(Texture::fromRecipe([icon, canvasSize] {
            Bitmap canvas(canvasSize.x, canvasSize.y);
            icon.drawInto(canvas);
            return canvas;
        }));
    };
    setDefaultSkin(skin(kNormalFrame));
    setDownSkin(skin(kPressedFrame));
    // A symbol with fewer than three frames gets no selected skins, and `Button` falls back on the
    // plain ones.
    if (icon.totalFrames() >= kSelectedFrame) {
        setSelectedSkin(skin(kSelectedFrame));
        setSelectedDownSkin(skin(kSelectedPressedFrame));
    }
    container.addChild(this);
}

}  // namespace vorlax
