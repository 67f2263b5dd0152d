/*
 * Shows a picture of the devices beside a short list of steps while the screen waits to hear the
 * show. Once the page is ready a timer starts, and when it runs out the troubleshooting page
 * slides in.
 */
#include "gpuStates/playSync/PlaySync_Listening.h"

#include "components/StepList.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "gpuStates/playSync/PlaySync_Troubleshooting.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

// How long the page stays before it hands on to troubleshooting.
constexpr double kPatienceSeconds = 17;

}  // namespace

PlaySync_Listening::PlaySync_Listening(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    addTitleBar("Play Live or Watch Again", topLimit());
    addHolder();

    const Ref<Image> television = sheetImage("common", "tvLaptop.png");
    television->smoothing = Smoothing::Trilinear;
    television->scaleToFit(leftBox().width, leftBox().height);
    centreIn(*television, leftBox());
    _content->addChild(television);

    const std::vector<std::string> steps{"Tune into Vorlax", "Turn up the volume", "Play along"};
    centreIn(*_content->add<StepList>(steps), rightBox());

    _bottomBar.changeState(StatusDial::LISTENING);
    _bottomBar.changeInfoText("Listening...");
}

void PlaySync_Listening::onReady() {
    PlaySync_BasePage::onReady();
    // The wait is set here and not in the constructor, so the time taken to build the page does
    // not count.
    handOnAfter(kPatienceSeconds, [this] { _context.slideTo<PlaySync_Troubleshooting>(); });
}

}  // namespace vorlax
