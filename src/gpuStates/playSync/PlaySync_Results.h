#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// What the villain has to say about the game just played.
class PlaySync_Results : public PlaySync_BasePage {
public:
    PlaySync_Results(PlaySync_Main& context, PlaySync_BottomBar& bottomBar, bool hasWon);

private:
    void onReady() override;
    void addVillain(const std::string& frame);
};

}  // namespace vorlax
