#pragma once

#include "dataObjects/HintDO.h"
#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// Two hint cards, changing in step: those of the coming game, or with `firstPage` the general ones.
class PlaySync_Hints : public PlaySync_BasePage {
public:
    PlaySync_Hints(PlaySync_Main& context, PlaySync_BottomBar& bottomBar, bool firstPage = false);

private:
    void onReady() override;
    /// Shows the next hint in the box, and sees to the card that follows it.
    Ref<Sprite> showCard(const Rectangle& box);
    void replaceCard(Sprite& card, const Rectangle& box);

    std::vector<HintDO> _hints;
    std::size_t _nextHint = 0;
};

}  // namespace vorlax
