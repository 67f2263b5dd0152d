/*
 * Lays out a fixed page in its constructor, with a picture on the left and a list of steps on the
 * right; it sets no timer and leaves the next page to others.
 */
#include "gpuStates/playAlong/PlayAlong_Page_Listening.h"

#include "components/StepList.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {

PlayAlong_Page_Listening::PlayAlong_Page_Listening(PlayAlong_Main& main, double width, double height)
    : PlayAlong_BasePage(main, width, height) {
    addTitleBar("Play Live or Watch Again");
    addHolder();

    const Ref<Image> television = sheetImage("common", "tvLaptop.png");
    television->smoothing = Smoothing::Trilinear;
    television->scaleToFit(leftBox().width, leftBox().height);
    centreIn(*television, leftBox());
    addChild(television);

    const std::vector<std::string> steps{"Tune into Vorlax", "Turn up the volume", "Open the App",
                                         "Play-along"};
    // The box keeps its width but starts at the middle of the stage, and the list is centred in
    // it.
    Rectangle stepsBox = rightBox();
    stepsBox.x = half(_stageWidth);
    centreIn(*add<StepList>(steps), stepsBox);
}

}  // namespace vorlax
