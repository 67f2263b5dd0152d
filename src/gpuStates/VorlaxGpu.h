#pragma once

#include "components/VorlaxState.h"

namespace vorlax {

/// The root of the foreground layer: it registers the screens and opens the first.
class VorlaxGpu : public VorlaxState {
private:
    void onReady() override;
};

}  // namespace vorlax
