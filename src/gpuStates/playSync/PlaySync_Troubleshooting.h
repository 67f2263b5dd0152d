#pragma once

#include "gpuStates/playSync/PlaySync_BasePage.h"

namespace vorlax {

/// Five checks, one at a time, for a show that cannot be heard; then back to listening.
class PlaySync_Troubleshooting : public PlaySync_BasePage {
public:
    PlaySync_Troubleshooting(PlaySync_Main& context, PlaySync_BottomBar& bottomBar);

private:
    /// One of the three bands of the panel: 0 for the picture, 1 for the text, 2 for the button.
    Rectangle band(int index) const;
    void addSoundWaves();
    void showNextCheck();
    void onDone();

    int _pagesSeen = 0;
    Ref<Image> _picture;
    Ref<TextField> _text;
};

}  // namespace vorlax
