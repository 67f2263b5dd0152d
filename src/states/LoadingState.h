#pragma once

#include <cstddef>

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

    std::size_t _step = 0;
    Ref<EventDispatcher> _source;
};

}  // namespace vorlax
