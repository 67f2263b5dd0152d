#pragma once

#include <optional>

#include "components/ScreenButton.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

/// The large labelled button.
///
///     _play = make<MainButton>(*_content, "Play", width, 50 * _sf, [this] { play(); });
class MainButton : public ScreenButton {
public:
    /// Adds itself to `container`. A tap runs `onTap` or switches to `screen`; throws when given both.
    MainButton(Sprite& container, const std::string& label, double width, double height, Handler onTap = {},
               std::optional<ScreenClass> screen = {});
};

}  // namespace vorlax
