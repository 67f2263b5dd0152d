#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// The banner that names the level at which the show has arrived.
class PlaySync_LevelName : public PlaySync_BasePage {
public:
    PlaySync_LevelName(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void animIn() override;

    Ref<Sprite> _frame;
};

}  // namespace vorlax
