#pragma once

#include "stavel/core/State.h"

namespace vorlax {

/// The one frame between loading and drawing; the channel's logo is all that shows.
class NUVOSplash : public State {
private:
    void onReady() override;
};

}  // namespace vorlax
