#pragma once

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

class GameDO;

/// How to play the level's game, which it has the loader build in the meantime.
class PlayAlong_Page_Instructions : public PlayAlong_BasePage {
public:
    PlayAlong_Page_Instructions(PlayAlong_Main& main, double width, double height);

private:
    void layOut(const GameDO& gameDO);

    /// Owns the lease of the pictures' sheet, which is needed only until they are taken.
    Object _sheetUse;
};

}  // namespace vorlax
