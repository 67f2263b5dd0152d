#pragma once

#include <functional>

#include "Engine.h"
#include "platform/widgets/Button.h"

namespace vorlax {

/// Base of a screen's buttons. One is shown once, as leaving the stage disposes it, and it is deaf while its
/// screen is leaving.
class ScreenButton : public Button {
public:
    using Handler = std::function<void()>;

    explicit ScreenButton(Handler onTap = {});
};

}  // namespace vorlax
