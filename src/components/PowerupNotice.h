#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// Says what a power-up does. It slides up from the bottom edge, in a burst of sparks, as far as `top`.
class PowerupNotice : public StateGpu {
public:
    PowerupNotice(const std::string& text, double top);

    void slideOut();

private:
    void onReady() override;

    Ref<Image> _panel;
};

}  // namespace vorlax
