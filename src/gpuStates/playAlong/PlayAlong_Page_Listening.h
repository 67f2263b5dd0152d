#pragma once

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

/// Tells the player how to let the device hear the show, for as long as that takes.
class PlayAlong_Page_Listening : public PlayAlong_BasePage {
public:
    PlayAlong_Page_Listening(PlayAlong_Main& main, double width, double height);
};

}  // namespace vorlax
