/*
 * Builds a two-column page, with the villain on the left and the mission on the right, and moves
 * on to the hints after a fixed time. The mission uses pictures from the common sheet and is laid
 * out at once, while the villain appears whenever his own sheet has loaded. Both columns are
 * measured from the panel, so addHolder has to come before them.
 */
#include "gpuStates/playSync/PlaySync_FoundVorlax.h"

#include "components/StepList.h"
#include "gpuStates/playSync/PlaySync_Hints.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "platform/scene/Filters.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr double kShowSeconds = 12;
constexpr double kHeadingSize = 22;
constexpr double kMissionBottomInset = 20;
/// The heading and the prizes each take this much of the mission's height.
constexpr double kStripShare = 0.25;
constexpr double kPrizeGap = 15;

Ref<BlurFilter> glow(Color color) {
    return BlurFilter::createGlow(color, /*alpha=*/1, /*blur=*/4, /*resolution=*/0.75);
}

}  // namespace

PlaySync_FoundVorlax::PlaySync_FoundVorlax(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    _bottomBar.progressBar->addSlotHolder();
    _bottomBar.changeState(StatusDial::SYNCHRONISED);
    addTitleBar("You've found Vorlax!", topLimit());
    addHolder();
    borrowSheet("vorlaxis", [this] { addVillain(); });
    addMission();
}

void PlaySync_FoundVorlax::onReady() {
    PlaySync_BasePage::onReady();
    _context.showProgressBar();
    _bottomBar.changeInfoText("Waiting to join");
    // The time runs from the start of the slide-in, which takes a second with its delay, so the
    // page rests in place for about eleven seconds. The flag makes the hints page show general
    // hints rather than those of a level.
    handOnAfter(kShowSeconds, [this] { _context.open<PlaySync_Hints>(/*firstPage=*/true); });
}

void PlaySync_FoundVorlax::addVillain() {
    const Rectangle box = leftBox();
    const Ref<Image> villain = sheetImage("vorlaxis", "vorlax_2.png");
    villain->smoothing = Smoothing::Trilinear;
    villain->scaleToFit(box.width, box.height);
    // The villain is scaled to the box but stands one design unit above the panel's bottom edge,
    // lower than the box itself, which ends at the margin.
    villain->setPosition(box.x + centred(box.width, villain->width()),
                         holder().bottom() - _sf - villain->height());
    _content->addChild(villain);
}

// Splits the right half into heading, steps and prizes. With a scale of 1 and a box 220 high, the
// inset leaves 200, so the heading and the prizes get 50 each and the steps the 100 between.
void PlaySync_FoundVorlax::addMission() {
    Rectangle box = rightBox();
    box.height -= kMissionBottomInset * _sf;
    const double stripHeight = box.height * kStripShare;

    const auto heading = addText({box.x, box.y, box.width, stripHeight}, "Your Mission", kHeadingSize, kGold);
    heading->format.hAlign = HAlign::Left;
    heading->filter = glow(0x000000);

    addPrizes({box.x, box.bottom() - stripHeight, box.width, stripHeight});

    const Rectangle middle = box.inflated(0, -stripHeight);
    const auto steps =
        _content->add<StepList>(std::vector<std::string>{"Play for Zudoruzes", "Win your ticket home"});
    // Shrink first, since the centring below uses the final height.
    shrinkToFit(*steps, middle.width, middle.height);
    steps->setPosition(middle.x, middle.y + centred(middle.height, steps->height()));
}

void PlaySync_FoundVorlax::addPrizes(const Rectangle& strip) {
    const Ref<Image> zudoruz = sheetImage("common", "zudoruz.jpg");
    const Ref<Image> ticket = sheetImage("common", "ticket.jpg");
    // The ticket is matched to the other picture's height, and then the row is shrunk as a whole,
    // so the two stay level and the gap shrinks with them.
    ticket->scaleToHeight(zudoruz->height());
    ticket->x = zudoruz->width() + kPrizeGap * _sf;
    zudoruz->smoothing = ticket->smoothing = Smoothing::Trilinear;

    const Ref<Sprite> prizes = _content->add<Sprite>();
    prizes->addChild(zudoruz);
    prizes->addChild(ticket);
    shrinkToFit(*prizes, strip.width, strip.height);
    prizes->setPosition(strip.x, strip.y);
    // The glow is set on the row, so one filter serves both pictures.
    prizes->filter = glow(kWhite);
}

}  // namespace vorlax
