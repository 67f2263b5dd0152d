#pragma once

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

/// Two different hints, of any game, side by side.
class PlayAlong_HintPage : public PlayAlong_BasePage {
protected:
    PlayAlong_HintPage(PlayAlong_Main& main, double width, double height, double titleY = 0);

private:
    void addCards();
};

/// The hints that fill a wait, set low to leave the 3D box in view.
class PlayAlong_Page_Hints : public PlayAlong_HintPage {
public:
    PlayAlong_Page_Hints(PlayAlong_Main& main, double width, double height);
};

/// The hints during the flight to a level. It starts the warp.
class PlayAlong_Page_Flying : public PlayAlong_HintPage {
public:
    PlayAlong_Page_Flying(PlayAlong_Main& main, double width, double height);

    void animFinished() override;
};

/// The hints between docking and the instructions.
class PlayAlong_Page_Arrived : public PlayAlong_HintPage {
public:
    PlayAlong_Page_Arrived(PlayAlong_Main& main, double width, double height);
};

}  // namespace vorlax
