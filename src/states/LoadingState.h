#pragma once

#include <cstddef>

#include "states/ShaderWarmUp.h"
#include "stavel/core/State.h"

namespace vorlax {

/// Loads every configuration and content store, strictly one after another.
///
/// A step that fails says why on stderr and sends "error". The chain then stops with the logo showing, and
/// the run counts as failed.
class LoadingState : public State {
private:
    void onReady() override;
    void startStep();
    void onStepLoaded();
    void onStepFailed();
    void stopListening();
    void warmUpShaders();

    std::size_t _step = 0;
    Ref<EventDispatcher> _source;
    ShaderWarmUp _warmUp;
};

}  // namespace vorlax
