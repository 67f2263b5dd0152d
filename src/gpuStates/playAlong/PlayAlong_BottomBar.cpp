/*
 * Gives the base bar a dial that starts out listening, and offers that same dial as `spinner` for
 * pages to change.
 */
#include "gpuStates/playAlong/PlayAlong_BottomBar.h"

#include "components/SpinnerNEW.h"
#include "platform/scene/TextField.h"

namespace vorlax {

PlayAlong_BottomBar::PlayAlong_BottomBar(double barWidth, double barHeight)
    : DialBar(make<SpinnerNEW>(SpinnerNEW::LISTENING), barWidth, barHeight), spinner(_dial) {}

void PlayAlong_BottomBar::changeInfoText(std::string value) {
    infoText->text = std::move(value);
}

}  // namespace vorlax
