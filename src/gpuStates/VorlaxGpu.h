#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// The root of the foreground layer: it registers the screens and opens the first.
class VorlaxGpu : public StateGpu {
private:
    void onReady() override;
};

}  // namespace vorlax
