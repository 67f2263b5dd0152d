#pragma once

#include <vector>

#include "dataObjects/SettingDO.h"
#include "managers/ContentManager.h"

namespace vorlax {

/// The user settings. The root configuration gives their first values; every change is saved at once.
class AppSettingsManager : public ContentManager<AppSettingsManager> {
public:
    using ContentManager::ContentManager;

    /// The setting that is on while the sound is on.
    static constexpr std::string_view kMute = "mute";

    static void load();

    /// In id order. The records stay where they are for the whole run.
    static std::vector<SettingDO>& settings() { return self()._settings; }
    /// None for an unknown id, and before the settings are loaded.
    static SettingDO* getByID(std::string_view id);

    /// Flips the setting unless `init` is set, saves and applies it, and tells whether it is now on.
    static bool toggleSetting(SettingDO& setting, const std::function<void()>& callback = {},
                              bool init = false);
    // For an unknown id these change nothing and give false.
    static bool toggleSettingByName(std::string_view id);
    static bool getToggleSettingByName(std::string_view id);

private:
    std::vector<SettingDO> _settings;
};

}  // namespace vorlax
