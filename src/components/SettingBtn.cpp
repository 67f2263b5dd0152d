/*
 * Lays out a row as icon, label and state. The first display and later taps both go through
 * `toggle`, so the state text always shows what the settings manager returned.
 */
#include "components/SettingBtn.h"

#include "components/Layout.h"
#include "managers/AppSettingsManager.h"

namespace vorlax {
namespace {

constexpr Color kIconColor = 0xBC9E27;
constexpr double kLabelGap = 5;
constexpr TextStyle kLabelStyle{.size = 16, .hAlign = HAlign::Left};
constexpr TextStyle kStateStyle{.size = 16, .shrinkToFit = true};

}  // namespace

SettingBtn::SettingBtn(SettingDO& setting, double width, double height) : _setting(setting) {
    const double quarter = width / 4;
    const double gap = kLabelGap * _sf;
    // Makes the gaps in the row take touches too.
    addChild(invisibleQuad({0, 0, width, height}));
    add<Quad>(quarter, quarter, kIconColor)->y = centred(height, quarter);
    // At a width of 200 and scale 1, the label runs from 55 to 150 and the state from 150 to 200.
    addChild(textField(setting.text, kLabelStyle, {quarter + gap, 0, 2 * quarter - gap, height}));
    _stateText = textField("", kStateStyle, {3 * quarter, 0, quarter, height});
    addChild(_stateText);

    toggle(/*init=*/true);
    addEventListener(TouchEvent::TOUCH, this, &SettingBtn::onTouch);
}

void SettingBtn::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    // A finger that slides off the row before it lifts changes nothing.
    if (touch && !touch->isBeyond(this, 0)) toggle(/*init=*/false);
}

void SettingBtn::toggle(bool init) {
    _stateText->text = AppSettingsManager::toggleSetting(_setting, {}, init) ? "ON" : "OFF";
}

}  // namespace vorlax
