#pragma once

#include "components/VorlaxState.h"

namespace vorlax {

/// The games of the world being visited, a strip of difficulties for each.
class Arcade_WorldState : public VorlaxState {
public:
    Arcade_WorldState();

private:
    void onReady() override;
    void addGameStrips();
    void addExtremeStrip();
    void onBackClick();
};

}  // namespace vorlax
