#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// The end of an episode: the ticket home or the villain's gloating, and then what the player keeps.
class PlaySync_End : public PlaySync_BasePage {
public:
    PlaySync_End(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void animIn() override;
    void showReturnTicket();
    void onDone();

    bool _hasTicket;
};

}  // namespace vorlax
