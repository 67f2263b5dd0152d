#pragma once

#include "stavel/core/MobileState.h"

namespace vorlax {

/// The document class: it measures the device, starts the title music, shows the channel's logo and hands
/// over to `LoadingState`. For the whole run it keeps the game quiet while it is out of focus.
class VorlaxMobileINIT : public MobileState {
private:
    void onAddedToStage() override;
    void onReady() override;
    void onAppDeactivate() override;
    void onAppActivate();
    void showLogo();
};

}  // namespace vorlax
