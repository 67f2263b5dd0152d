#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// How to play the level's game, which it has the screen build in the meantime.
class PlaySync_Instructions : public PlaySync_BasePage {
public:
    PlaySync_Instructions(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void layOut();
};

}  // namespace vorlax
