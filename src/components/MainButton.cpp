/*
 * Draws the up and down faces of a labelled button, which differ in base frame and label colour,
 * and settles what a tap does before the base class is built.
 */
#include "components/MainButton.h"

#include "G.h"
#include "components/MainButtonClassic.h"

namespace vorlax {
namespace {

constexpr double kLabelSize = 18;
constexpr int kUpFrame = 1;
constexpr int kDownFrame = 2;
constexpr Color kUpColor = 0xFFFFFF;
constexpr Color kDownColor = 0xCCCCCC;

// Reduces the two choices to one handler: a screen becomes a function that switches to it, and a
// lone `onTap` passes through even if empty.
ScreenButton::Handler actionOf(ScreenButton::Handler onTap, std::optional<ScreenClass> screen) {
    if (!screen) return onTap;
    if (onTap) throw std::logic_error("A function and a state were supplied. Please pass in only one");
    return [screen = *std::move(screen)] { StateManagerGpu::setState(screen); };
}

}  // namespace

MainButton::MainButton(Sprite& container, const std::string& label, double width, double height,
                       Handler onTap, std::optional<ScreenClass> screen)
    : ScreenButton(actionOf(std::move(onTap), std::move(screen))) {
    const auto face = [&](int frame, Color color) {
        // The recipe holds copies of the label and the sizes, so it can still run after the
        // constructor has returned.
        return make<Image>(Texture::fromRecipe([=, size = kLabelSize * G::scaleFactor] {
            return MainButtonClassic(frame, width, height, label, color, size).toBitmap();
        }));
    };
    setDefaultSkin(face(kUpFrame, kUpColor));
    setDownSkin(face(kDownFrame, kDownColor));
    container.addChild(this);
}

}  // namespace vorlax
