#pragma once

#include <vector>

#include "dataObjects/ButtonDO.h"
#include "stavel/core/StateGpu.h"

namespace platform {
class Button;
}

namespace vorlax {

class ButtonBaseIcon;

/// The icons along the top of a screen. They are built when the bar reaches the stage, just after the
/// screen's own `onReady`, and each has its id as its `name`.
///
///     _btnBar->left = {{ButtonBar::BACK_BTN, [this] { onBackClick(); }}};
///     _btnBar->right = {ButtonBar::SOUND_BTN};
class ButtonBar : public StateGpu {
public:
    static constexpr std::string_view BACK_BTN = "BACK_BTN";
    static constexpr std::string_view HELP_BTN = "HELP_BTN";
    static constexpr std::string_view HOME_BTN = "HOME_BTN";
    static constexpr std::string_view SETTINGS_BTN = "SETTINGS_BTN";
    static constexpr std::string_view SOUND_BTN = "SOUND_BTN";
    static constexpr std::string_view PAUSE_BTN = "PAUSE_BTN";

    explicit ButtonBar(const Rectangle& usableArea) : _usableArea(usableArea) {}

    /// Clears both lists. The buttons stay until `reload`.
    void empty();
    /// Builds the buttons anew from the lists.
    void reload();

    /// While there are no buttons, the row that they would take; screens lay themselves out below it.
    Rectangle bounds() const override;

    // The default actions.

    static void helpClicked();
    static void homeClicked();
    /// `button` is one of a screen's bar.
    static void settingsClicked(Button& button);
    static void soundClicked(Button& button);
    static void pauseClicked() {}

    /// Both read from left to right.
    std::vector<ButtonDO> left;
    std::vector<ButtonDO> right;
    /// For the screen's own use.
    bool animIn = false;

private:
    void onReady() override;
    Ref<ButtonBaseIcon> addButton(const ButtonDO& entry);

    Rectangle _usableArea;
};

}  // namespace vorlax
