#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// The empty page over a running game, which it begins.
class PlaySync_Playing : public PlaySync_BasePage {
public:
    PlaySync_Playing(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void onReady() override;
};

}  // namespace vorlax
