#pragma once

#include "managers/ContentFile.h"
#include "stavel/core/Manager.h"

namespace vorlax {

/// The root configuration, from which the game learns where everything else is.
class SettingsManager : public Manager<SettingsManager> {
public:
    using Manager::Manager;

    /// Only the first call's `loc` counts.
    static void init(const std::string& loc);
    /// Sends "complete", or "error" after one line on stderr.
    static void load();
    /// The root element, for the rest of the run; the null node until the file has been read.
    static pugi::xml_node xml();

    // The small store "settingsData", which the file's `sharedObjects` seed. The setters flush it.
    static bool getToggle(const std::string& name);
    static void setToggle(const std::string& name, bool value);
    static std::string getString(const std::string& name);
    static void setString(const std::string& name, const std::string& value);

private:
    Ref<ContentFile> _file;
};

}  // namespace vorlax
