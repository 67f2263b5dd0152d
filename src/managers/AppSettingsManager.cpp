/*
 * Loads, looks up and flips the user's settings. Loading and flipping both go through
 * `toggleSetting`, so a value read at start is stored and applied in the same way as a change by
 * the user.
 */
#include "managers/AppSettingsManager.h"

#include "managers/SettingsManager.h"
#include "managers/StoredRecords.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/SoundManager.h"

namespace vorlax {
namespace {

constexpr const char* kKey = "settings";

}  // namespace

void AppSettingsManager::load() {
    const auto kept = keptRecords<SettingDO>(kKey);
    settings() = kept ? *kept : replaceRecords<SettingDO>(kKey, SettingsManager::xml().child("settings"));
    // With `init` set nothing is flipped; the pass makes the loaded values take effect before
    // "complete" is sent.
    for (SettingDO& setting : settings()) toggleSetting(setting, {}, true);
    self().dispatchEventWith(Event::COMPLETE);
}

SettingDO* AppSettingsManager::getByID(std::string_view id) {
    // `settings()` needs the instance, so its presence is tested first.
    return Manager::getInstance() ? findRecord(settings(), &SettingDO::id, id) : nullptr;
}

bool AppSettingsManager::toggleSetting(SettingDO& setting, const std::function<void()>& callback, bool init) {
    if (!init) setting.toggle = setting.toggle == 0 ? 1 : 0;
    storeRecord(kKey, setting);
    Store::flush();
    // Out of focus the game stays quiet; regaining the focus applies the setting again.
    if (setting.id == kMute) SoundManager::setMute(setting.toggle == 0 || !Runtime::current().isActive());
    if (callback) callback();
    return setting.toggle != 0;
}

bool AppSettingsManager::toggleSettingByName(std::string_view id) {
    SettingDO* setting = getByID(id);
    // This is the new state and not a sign of success: switching a known setting off gives false
    // too.
    return setting && toggleSetting(*setting);
}

bool AppSettingsManager::getToggleSettingByName(std::string_view id) {
    const SettingDO* setting = getByID(id);
    return setting && setting->toggle != 0;
}

}  // namespace vorlax
