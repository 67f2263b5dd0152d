/*
 * Builds a row of icon buttons from two lists, one laid out from the left edge and one from the
 * right. `reload` turns each entry into a button through `addButton`, which looks its id up in
 * `kIcons` and chooses between the entry's own handler and the default action. Changes to the
 * lists show only after a `reload`. The default actions are static and find the bar and the
 * screen, where needed, through the tapped button's parents.
 */
#include "components/ButtonBar.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "G.h"
#include "components/ButtonBaseIcon.h"
#include "gpuStates/About.h"
#include "gpuStates/MainMenu.h"
#include "gpuStates/Settings.h"
#include "kestrix/Kestrix.h"
#include "managers/AppSettingsManager.h"
#include "managers/PopoverManager.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

struct Icon {
    std::string_view id;
    std::string_view symbol;
    void (*defaultAction)(Button&);
};

// `BACK_BTN` has no default action, so it does nothing unless its entry brings a handler.
constexpr Icon kIcons[] = {
    {ButtonBar::BACK_BTN, "Icon_Back", nullptr},
    {ButtonBar::HELP_BTN, "Icon_Help", [](Button&) { ButtonBar::helpClicked(); }},
    {ButtonBar::HOME_BTN, "Icon_Home", [](Button&) { ButtonBar::homeClicked(); }},
    {ButtonBar::SETTINGS_BTN, "Icon_Settings", ButtonBar::settingsClicked},
    {ButtonBar::SOUND_BTN, "Icon_Sound", ButtonBar::soundClicked},
    {ButtonBar::PAUSE_BTN, "Icon_Pause", [](Button&) { ButtonBar::pauseClicked(); }},
};

const Icon& iconOf(const std::string& id) {
    const Icon* icon = std::ranges::find(kIcons, id, &Icon::id);
    if (icon == std::end(kIcons)) throw std::logic_error("There is no icon '" + id + "'");
    return *icon;
}

void showSoundSetting(Button& button) {
    // The setting stands for sound being on, so the selected skin means muted.
    button.setSelected(!AppSettingsManager::getToggleSettingByName(AppSettingsManager::kMute));
}

}  // namespace

void ButtonBar::empty() {
    left.clear();
    right.clear();
}

void ButtonBar::reload() {
    removeChildren(true);

    // It is the icons that lie flush with the usable area, so their borders stick out.
    const Rectangle row = _usableArea.inflated(G::buttonPadding, G::buttonPadding);
    for (double x = row.left(); const ButtonDO& entry : left) {
        const Ref<ButtonBaseIcon> button = addButton(entry);
        button->setPosition(x, row.top());
        x += button->width();
    }
    // The first button's right border ends at the row's edge. With the area ending at 464, padding
    // 8 and icons of 32, `x` is 472 - 16 - 32 = 424 and the icon spans 432 to 464. Walking the
    // list backwards keeps it reading from left to right.
    for (double x = row.right() - 2 * G::buttonPadding - G::qelButtonSize;
         const ButtonDO& entry : std::views::reverse(right)) {
        const Ref<ButtonBaseIcon> button = addButton(entry);
        button->setPosition(x, row.top());
        x -= button->width();
    }
}

Rectangle ButtonBar::bounds() const {
    // Before the first `reload` there are no children to measure, so the row's height comes from
    // the icon size: 32 + 2 * 8 = 48.
    if (numChildren() > 0) return StateGpu::bounds();
    return {_usableArea.x - G::buttonPadding, _usableArea.y - G::buttonPadding, _usableArea.width,
            G::qelButtonSize + 2 * G::buttonPadding};
}

void ButtonBar::helpClicked() {
    Kestrix::track(Kestrix::HELP);
    StateManagerGpu::setState<About>();
}

void ButtonBar::homeClicked() {
    GameAudio::announce(GameAudio::home);
    StateManagerGpu::setState<MainMenu>();
}

void ButtonBar::settingsClicked(Button& button) {
    // Both casts throw `std::bad_cast` unless the button sits directly in a bar and the bar
    // directly in a screen.
    auto& bar = dynamic_cast<ButtonBar&>(*button.parent());
    auto& screen = dynamic_cast<VorlaxState&>(*bar.parent());
    // The bar is itself a child of the screen, so the list is not empty. An open settings panel is
    // recognised when it is the last child.
    if (dynamic_cast<Settings*>(screen.children().back().get()))
        return trace("Don't open another instance of settings");
    PopoverManager::showPanel(screen, make<Settings>(bar));
}

void ButtonBar::soundClicked(Button& button) {
    AppSettingsManager::toggleSettingByName(AppSettingsManager::kMute);
    showSoundSetting(button);
}

void ButtonBar::onReady() {
    StateGpu::onReady();
    reload();
}

Ref<ButtonBaseIcon> ButtonBar::addButton(const ButtonDO& entry) {
    const Icon& icon = iconOf(entry.btnString());
    ButtonBaseIcon::IconHandler onTap = icon.defaultAction;
    // An entry's own handler replaces the default action and takes no button, so it is wrapped to
    // fit.
    if (entry.btnFunction()) onTap = [handler = entry.btnFunction()](Button&) { handler(); };

    // The button adds itself to the bar in its constructor, so the callers only have to place it.
    auto button = make<ButtonBaseIcon>(*this, icon.symbol, G::qelButtonSize, G::qelButtonSize,
                                       G::buttonPadding, std::move(onTap));
    button->name = icon.id;
    // A sound button with its own handler is left alone, as its state need not follow the setting.
    if (icon.id == SOUND_BTN && !entry.btnFunction()) showSoundSetting(*button);
    return button;
}

}  // namespace vorlax
