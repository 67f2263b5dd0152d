#pragma once

#include "gpuStates/playAlong/PlayAlong_BasePage.h"

namespace vorlax {

/// The villain's greeting, which gives way to the hints by itself.
class PlayAlong_Page_Intro : public PlayAlong_BasePage {
public:
    PlayAlong_Page_Intro(PlayAlong_Main& main, double width, double height);

private:
    void onReady() override;
};

}  // namespace vorlax
