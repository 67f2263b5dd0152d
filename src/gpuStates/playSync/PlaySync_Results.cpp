/*
 * Shows a line of text beside a picture of the villain, both taken from one record picked at
 * random by the result. The constructor lays out the text at once and adds the picture when its
 * sheet is there. When the page is ready, the screen moves on to the next level.
 */
#include "gpuStates/playSync/PlaySync_Results.h"

#include "components/DottedLine.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "managers/VorlaxisManager.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kTextSize = 18;
/// Keeps the words clear of the dotted line.
constexpr double kTextInset = 8;
constexpr double kSmallestVillainShare = 0.6;

VorlaxiDO lineAfter(bool hasWon) {
    return hasWon ? VorlaxisManager::getRandomVorlaxi({23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33})
                  : VorlaxisManager::getRandomVorlaxi({34, 35, 36});
}

}  // namespace

PlaySync_Results::PlaySync_Results(PlaySync_Main& context, PlaySync_BottomBar& bottomBar, bool hasWon)
    : PlaySync_BasePage(context, bottomBar) {
    const VorlaxiDO line = lineAfter(hasWon);
    // The bar was faded out for the game, so it is brought back in full here.
    _context.resetAnim();
    addHolder();
    _content->add<DottedLine>(holder());
    // The frame's name is captured by value, since the callback may run after the constructor's
    // local record is gone.
    borrowSheet("vorlaxis", [this, frame = line.imgName] { addVillain(frame); });
    addText(rightBox().inflated(-kTextInset * _sf, 0), line.text, kTextSize);
}

void PlaySync_Results::onReady() {
    PlaySync_BasePage::onReady();
    _bottomBar.changeInfoText("Results");
    // The level moves on before the dial changes state, so what reads it from here on gets the
    // coming level. After the last level it stays put.
    _context.setLevel(_context.level() + 1);
    _bottomBar.changeState(StatusDial::GAME_TIMER);
}

void PlaySync_Results::addVillain(const std::string& frame) {
    const Rectangle box = leftBox();
    const double headroom = holder().bottom() - box.top();
    const Ref<Image> villain = sheetImage("vorlaxis", frame);
    villain->smoothing = Smoothing::Trilinear;
    // Keeps the height between 0.6 of the headroom and all of it. With a headroom of 200, a
    // picture 90 high grows to 120, one of 150 stays and one of 260 shrinks to 200.
    villain->scaleToHeight(std::clamp(villain->height(), headroom * kSmallestVillainShare, headroom));
    villain->setPosition(box.x + centred(box.width, villain->width()),
                         holder().bottom() - _sf - villain->height());
    _content->addChild(villain);
}

}  // namespace vorlax
