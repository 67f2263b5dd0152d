#pragma once

#include "stavel/core/StateGpu.h"

namespace vorlax {

/// Explains the power-up, over a backing that takes every touch. It fades in, and removes itself after "OK".
class SimplifiedPopup : public StateGpu {
public:
    SimplifiedPopup();

private:
    void onReady() override;
    void close();

    bool _isClosing = false;
};

}  // namespace vorlax
