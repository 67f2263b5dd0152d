#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// Asks a player who is too late for this level to wait for the next.
class PlaySync_JoinedDuringGame : public PlaySync_BasePage {
public:
    PlaySync_JoinedDuringGame(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void onReady() override;
};

}  // namespace vorlax
