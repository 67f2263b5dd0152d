#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// The levels won and lost so far. The hints for the next level follow.
class PlaySync_YouVsVorlax : public PlaySync_BasePage {
public:
    PlaySync_YouVsVorlax(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    void onReady() override;
    void addCount(const Rectangle& box, std::string text);
};

}  // namespace vorlax
