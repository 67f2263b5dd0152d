#pragma once

#include "stavel/core/StateGpu.h"

namespace platform {
class TextField;
}

namespace vorlax {

struct SettingDO;

/// A row of the settings panel; a tap toggles its setting.
class SettingBtn : public StateGpu {
public:
    SettingBtn(SettingDO& setting, double width, double height);

private:
    void onTouch(TouchEvent& event);
    /// With `init`, the setting is stored and applied as it is.
    void toggle(bool init);

    SettingDO& _setting;
    Ref<TextField> _stateText;
};

}  // namespace vorlax
