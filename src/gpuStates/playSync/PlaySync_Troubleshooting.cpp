/*
 * Leads the player through a fixed list of checks, each with a picture and a text, on a panel
 * split into three bands. The Done button calls onDone, which shows the next check or, after the
 * last, slides back to the listening page. _pagesSeen holds the place in the list, and the same
 * text field serves every check while the picture is made anew.
 */
#include "gpuStates/playSync/PlaySync_Troubleshooting.h"

#include "components/MainButton.h"
#include "dataObjects/CheckDO.h"
#include "gpuStates/playSync/PlaySync_Listening.h"
#include "gpuStates/playSync/PlaySync_Main.h"
#include "kestrix/Kestrix.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr CheckDO kChecks[] = {
    {"sync_tip_1.png", "We seem to have lost Vorlax. Let's see if we can find him ..."},
    {"sync_tip_1.png", "Are you watching Vorlax right now?"},
    {"sync_tip_2.png", "Have you paused? The show needs to be playing for this to work."},
    {"sync_tip_3.png", "Have you got the volume turned up? Vorlax doesn't like to shout"},
    {"sync_tip_4.png", "Is the microphone working on your device?"},
};
// Runs in step with kChecks, as one index reads both; a check added there needs a view here.
constexpr std::string_view kCheckViews[] = {Kestrix::CHECK_STEP1, Kestrix::CHECK_STEP2, Kestrix::CHECK_STEP3,
                                            Kestrix::CHECK_STEP4, Kestrix::CHECK_STEP5};

constexpr int kPictureBand = 0, kTextBand = 1, kButtonBand = 2, kBands = 3;
constexpr double kTextSize = 15;
constexpr double kButtonShare = 0.4;
constexpr double kLargestPictureScale = 1.3;
constexpr double kWavesAlpha = 0.25;
constexpr Color kWarningColor = 0xFF0000;

}  // namespace

PlaySync_Troubleshooting::PlaySync_Troubleshooting(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar) {
    addTitleBar("Mission Control", topLimit());
    addHolder();
    addSoundWaves();

    const Rectangle row = band(kButtonBand);
    const auto done =
        make<MainButton>(*_content, "Done", row.width * kButtonShare, row.height, [this] { onDone(); });
    done->setPosition(centred(_stageWidth, done->width()), row.top());

    // The field must exist before showNextCheck, which writes the first check's text into it.
    _text = addText(band(kTextBand), "", kTextSize);
    showNextCheck();

    _bottomBar.changeState(StatusDial::CHECK_SYSTEM);
    _bottomBar.changeInfoText("Finding Vorlax...", kWarningColor);
}

Rectangle PlaySync_Troubleshooting::band(int index) const {
    // Works on a copy of the inner area. If that is 300 high and starts at y 50, each band is 100
    // high and band 2 starts at 250.
    Rectangle area = innerArea();
    area.height /= kBands;
    area.y += index * area.height;
    return area;
}

void PlaySync_Troubleshooting::addSoundWaves() {
    const Ref<Texture> texture = sheetTexture("common", "soundWaves.png");
    const auto addWaves = [&](double edge, double turn) {
        const Ref<Image> waves = _content->add<Image>(texture);
        // Only the vertical pivot moves, so the waves turn about the middle of their left edge.
        // Turned by half a circle at the right side of the holder, they point inwards like those
        // on the left. It is set before scaling, while the height is still the unscaled one.
        waves->pivotY = half(waves->height());
        waves->scaleToFit(half(holder().width), innerArea().height);
        waves->setPosition(edge, innerArea().centre().y);
        waves->rotation = turn;
        waves->alpha = kWavesAlpha;
    };
    addWaves(holder().left(), 0);
    addWaves(holder().right(), kPi);
}

void PlaySync_Troubleshooting::showNextCheck() {
    // Needs _pagesSeen to be below the number of checks, which onDone sees to. It serves as the
    // index here and, once raised, as the step's number: the first call reads entry 0 and reports
    // step 1.
    const CheckDO& check = kChecks[_pagesSeen];
    Kestrix::track(kCheckViews[_pagesSeen]);
    ++_pagesSeen;
    Kestrix::trackHidden("check-confirm", concat("step", _pagesSeen, "-done"));

    _text->text = check.text;
    disposeAndClear(_picture);
    _picture = sheetImage("common", check.iconTexString);
    _picture->centrePivot();
    // Fits the picture to its band but caps the enlargement. In a band 100 high, a picture of 200
    // is scaled by 0.5, while one of 50 would need 2 and gets 1.3.
    _picture->setScale(std::min(band(kPictureBand).height / _picture->height(), kLargestPictureScale));
    _picture->setPosition(half(_stageWidth), band(kPictureBand).centre().y);
    _content->addChild(_picture);
}

void PlaySync_Troubleshooting::onDone() {
    // After the fifth check the count equals the list's length, so the next press goes back to
    // listening.
    if (_pagesSeen < std::ssize(kChecks)) return showNextCheck();
    _context.slideTo<PlaySync_Listening>();
}

}  // namespace vorlax
