/*
 * Builds the dial bar around a Dezudor in its listening state and fits the progress bar into the
 * area on the left.
 */
#include "gpuStates/playSync/PlaySync_BottomBar.h"

#include "components/Dezudor.h"
#include "platform/scene/TextField.h"

namespace vorlax {

PlaySync_BottomBar::PlaySync_BottomBar(const PlaySync_Main& context, double barWidth, double barHeight)
    : DialBar(make<Dezudor>(context, Dezudor::LISTENING), barWidth, barHeight),
      progressBar(add<SyncProgressBar>(leftArea().width, leftArea().height)) {
    progressBar->setPosition(leftArea().x, leftArea().y);
    // The progress bar has its place from the start but stays transparent, and it lets touches
    // through even once it is shown.
    progressBar->alpha = 0;
    progressBar->touchable = false;
}

void PlaySync_BottomBar::changeInfoText(std::string text, Color color) {
    infoText->text = std::move(text);
    infoText->format.color = color;
}

}  // namespace vorlax
