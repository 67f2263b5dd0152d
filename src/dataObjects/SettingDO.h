#pragma once

#include "dataObjects/Record.h"

namespace vorlax {

/// One user setting.
struct SettingDO {
    static SettingDO fromElement(pugi::xml_node element);
    Json toObject() const;
    /// None for a value of the wrong shape.
    static std::optional<SettingDO> fromObject(const Json& object);

    std::string id;
    std::string iconOn;
    std::string iconOff;
    /// The label.
    std::string text;
    /// 1 on, 0 off. For "mute", on means that the sound is on.
    int toggle = 0;
};

}  // namespace vorlax
