#pragma once

#include "components/VorlaxState.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {

class AchievementsBar;
class MainButton;

/// The first screen, and the hub between playing with the show and the arcade.
class MainMenu : public VorlaxState {
public:
    MainMenu();

private:
    void onReady() override;
    void showClosedNotice();
    /// A line of the villain's that stays, and covers the menu for good.
    void showNotice(int lineID);
    void animIn();
    void jumpToPage();

    void animOutSync();
    void animOutArcade();
    void warpTo(const ScreenClass& screen);
    void dockAt(const ScreenClass& screen);

    Ref<AchievementsBar> _achievements;
    Ref<MainButton> _syncButton;
    Ref<MainButton> _arcadeButton;
};

}  // namespace vorlax
