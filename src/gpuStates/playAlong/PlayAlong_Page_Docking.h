#pragma once

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

/// An empty page, which leaves the stage to the 3D box as it docks and the warp ends.
class PlayAlong_Page_Docking : public PlayAlong_BasePage {
public:
    PlayAlong_Page_Docking(PlayAlong_Main& main, double width, double height);

    void animFinished() override;
};

}  // namespace vorlax
