#pragma once

#include "components/VorlaxState.h"

namespace vorlax {

/// What the game is about, and who made it.
class About : public VorlaxState {
private:
    void onReady() override;
    void addCloseButton();
    void onCloseClicked();

    void addMainContent();
    void addIntroduction(const Rectangle& column);
    void addCredits(const Rectangle& column);
    /// At the cell's left edge, as large as the given shares of the cell's size allow.
    void addLogo(std::string_view frame, const Rectangle& cell, Point shares);

    double inset() const;
};

}  // namespace vorlax
