#pragma once

#include "components/DialBar.h"
#include "components/SyncProgressBar.h"

namespace vorlax {

class PlaySync_Main;

/// The bar under the pages: the episode's results, the status dial and a line of text.
class PlaySync_BottomBar : public DialBar {
public:
    PlaySync_BottomBar(const PlaySync_Main& context, double barWidth, double barHeight);

    /// One of the `StatusDial` states.
    void changeState(std::string_view state) { _dial->changeState(state); }
    void changeInfoText(std::string text, Color color = 0xFFFFFF);

    Ref<SyncProgressBar> progressBar;
};

}  // namespace vorlax
