#pragma once

#include <string_view>

#include "platform/runtime/Runtime.h"
#include "stavel/core/State.h"

namespace vorlax {

/// A `State` that waits for the device's first screen layout, and then answers its keys and its loss of
/// focus.
class MobileState : public State {
protected:
    void onAddedToStage() override;
    void onReady() override;

    virtual void resizeStarted();
    virtual void resizeComplete(std::string_view orientation);
    virtual void onEnterFrame();
    virtual void onAppDeactivate();
    /// Cancels the default action of every key; the back key ends the application.
    virtual void handleKeyDown(KeyEvent& event);
};

}  // namespace vorlax
