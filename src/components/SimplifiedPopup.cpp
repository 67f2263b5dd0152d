/*
 * Builds a dimmed stage with a centred panel, a button at the panel's foot and the text above it.
 * Everything is placed in the constructor while the popup is transparent, and `onReady` then
 * starts the fade-in. The button calls `close`, which fades the popup out and disposes it at the
 * end.
 */
#include "components/SimplifiedPopup.h"

#include "components/Layout.h"
#include "components/MainButton.h"
#include "stavel/utils/NineGridClassic.h"

namespace vorlax {
namespace {

constexpr const char* kExplanation =
    "This game has been simplified!\n\n"
    "Tap the Power-up button again if you do not want to use it. You can only use one per game.";
constexpr double kBackingAlpha = 0.8;
constexpr double kPanelShareOfHeight = 0.6;
constexpr double kTextShareOfWidth = 0.9;
constexpr double kTextSize = 14;
constexpr double kButtonHeight = 50;
constexpr double kMargin = 8;
constexpr double kFadeSeconds = 0.75;

}  // namespace

SimplifiedPopup::SimplifiedPopup() {
    alpha = 0;
    add<Quad>(_stageWidth, _stageHeight, 0x000000)->alpha = kBackingAlpha;

    const auto panel = add<Image>(
        NineGridClassic::texture("Holder3", half(_stageWidth), kPanelShareOfHeight * _stageHeight));
    panel->setPosition(centred(_stageWidth, panel->width()), centred(_stageHeight, panel->height()));

    const double margin = kMargin * _sf;
    const auto ok =
        make<MainButton>(*this, "OK", half(panel->width()), kButtonHeight * _sf, [this] { close(); });
    ok->setPosition(centred(_stageWidth, ok->width()), panel->bounds().bottom() - margin - ok->height());

    const Point room{kTextShareOfWidth * panel->width(), panel->height() - ok->height() - 3 * margin};
    // The box ends at the button's top edge and starts two margins below the panel's top. With a
    // panel 300 high at y 100, a button 50 high and scale 1, it runs from 116 to 342.
    const Rectangle box(centred(_stageWidth, room.x), ok->y - room.y, room.x, room.y);
    addChild(textField(kExplanation, {.size = kTextSize, .shrinkToFit = true}, box));
}

void SimplifiedPopup::onReady() {
    StateGpu::onReady();
    tween(this, kFadeSeconds).alpha(1);
}

void SimplifiedPopup::close() {
    // A second tap during the fade must not start another one.
    if (std::exchange(_isClosing, true)) return;
    tween(this, kFadeSeconds).alpha(0).onComplete(this, [this] { dispose(); });
}

}  // namespace vorlax
