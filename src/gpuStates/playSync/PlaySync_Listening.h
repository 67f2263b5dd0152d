#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// Tells the player how to let the device hear the show. If it stays unheard, the troubleshooting page
/// follows.
class PlaySync_Listening : public PlaySync_BasePage {
public:
    PlaySync_Listening(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void onReady() override;
};

}  // namespace vorlax
