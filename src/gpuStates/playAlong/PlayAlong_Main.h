#pragma once

#include "components/VorlaxState.h"
#include "gpuStates/playAlong/PlayAlong_BottomBar.h"
#include "gpuStates/playAlong/PlayAlong_GameLoader.h"
#include "gpuStates/playAlong/PlayAlong_PageManager.h"

namespace vorlax {

class SyncManagerEvent;

/// The simpler way to follow the broadcast: a page for each segment and each level's game, with no join rule,
/// results or tally. No other screen leads to it.
class PlayAlong_Main : public VorlaxState {
public:
    PlayAlong_Main();

    /// Starts the detection and follows its events, where the detector is supported.
    void initWatermark();

    Ref<PlayAlong_BottomBar> bottomBar;
    Ref<PlayAlong_PageManager> pageManager;
    Ref<PlayAlong_GameLoader> gameLoader;

private:
    void onReady() override;
    void onSegment(const SyncManagerEvent& segment);
};

}  // namespace vorlax
