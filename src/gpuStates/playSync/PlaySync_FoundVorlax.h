#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// Greets the player when the show is first heard, and sets the mission.
class PlaySync_FoundVorlax : public PlaySync_BasePage {
public:
    PlaySync_FoundVorlax(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void onReady() override;
    void addVillain();
    void addMission();
    void addPrizes(const Rectangle& strip);
};

}  // namespace vorlax
