#pragma once

#include "components/VorlaxState.h"

namespace vorlax {

class GameDO;
class PowerupBtn;
class PowerupNotice;

/// Introduces `G::currentGame`, in words and pictures, and offers "Play" and the power-up.
class Arcade_GameIntro : public VorlaxState {
public:
    Arcade_GameIntro();

private:
    void onReady() override;
    /// Gives the title's lower edge.
    double addTitleText();
    // These give the upper edge of what they add.
    double addPlayButtonAndPowerupBar();
    double addInstructionText(double bottom);
    void addPictures(const Rectangle& box);

    void onPowerupClicked();
    void addPowerupNotification();
    void gotoGameStarterState();
    void onBackClick();

    Ref<GameDO> _gameDO;
    /// Owns the lease of the sheet of instructions, which is large and needed only for a moment.
    Object _sheetUse;
    Ref<PowerupBtn> _powerupBtn;
    Ref<PowerupNotice> _notice;
    /// It is spent only by "Play".
    bool _powerupSelected = false;
};

}  // namespace vorlax
