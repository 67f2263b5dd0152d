/*
 * Ends the episode in one of two ways, chosen by whether bonus ticks were earned. The constructor
 * lays out the result page off stage; animIn first plays the ticket scene or a villain's line, and
 * only when that is over does the base class slide the result in. The Done button then plays a
 * farewell and goes home.
 */
#include "gpuStates/playSync/PlaySync_End.h"

#include "G.h"
#include "components/BackgroundFader.h"
#include "components/MainButton.h"
#include "managers/GpuLayerManager.h"
#include "managers/SyncGameManager.h"
#include "managers/VorlaxisManager.h"
#include "platform/scene/Filters.h"
#include "stavel/managers/display/Sheets.h"

namespace vorlax {
namespace {

constexpr int kLostLine = 38;
constexpr int kFarewellLine = 39;
constexpr double kLineSeconds = 8;

constexpr double kResultShare = 0.25;
constexpr double kResultSize = 30;
constexpr double kResultGlow = 10;
constexpr double kButtonShare = 0.4;
constexpr double kButtonHeight = 40;
constexpr double kButtonInset = 5;
constexpr double kPictureGap = 10;

constexpr double kSceneSeconds = 10;
constexpr int kHomeWorld = 3;
constexpr double kHomeFadeSeconds = 3;
constexpr double kEarthShare = 0.4;
constexpr double kCaptionMargin = 15;
constexpr double kCaptionHeight = 70;
constexpr double kCaptionSize = 14;

}  // namespace

// The outcome is read once, so the text, the picture and the opening scene agree even if the count
// changes later. Any count other than zero means a ticket.
PlaySync_End::PlaySync_End(PlaySync_Main& context, PlaySync_BottomBar& bottomBar)
    : PlaySync_BasePage(context, bottomBar), _hasTicket(SyncGameManager::bonusTicks != 0) {
    addHolder();
    const Rectangle area = innerArea();

    const auto result = addText({area.x, area.y, area.width, area.height * kResultShare},
                                _hasTicket ? concat("Zudoruzes collected : ", SyncGameManager::noTics())
                                           : "You're stuck in the Levels of Vorlax!",
                                kResultSize, kGold);
    result->filter = BlurFilter::createGlow(0x000000, 1, kResultGlow * _sf);

    const auto done = make<MainButton>(*_content, "Done", area.width * kButtonShare, kButtonHeight * _sf,
                                       [this] { onDone(); });
    // Placed before the picture, whose height depends on where the button starts.
    done->setPosition(centred(_stageWidth, done->width()),
                      area.bottom() - kButtonInset * _sf - done->height());

    const Ref<Image> picture =
        _hasTicket ? sheetImage("common", "zudoruz.jpg") : sheetImage("frames", "vortexVorlaxi.png");
    picture->smoothing = Smoothing::Trilinear;
    picture->y = result->bounds().bottom() + kPictureGap * _sf;
    // The picture fills the space between text and button. With a gap of 10, text ending at 100
    // and the button at 400, it starts at 110 and is 280 high, ending at 390.
    picture->scaleToHeight(done->y - kPictureGap * _sf - picture->y);
    picture->x = area.x + centred(area.width, picture->width());
    _content->addChild(picture);
}

// Overrides the slide-in to put a scene before it. The content stays above the stage until the
// base version is called.
void PlaySync_End::animIn() {
    if (_hasTicket) return borrowSheet("game7", [this] { showReturnTicket(); });
    VorlaxisManager::showVorlaxi(this, VorlaxisManager::getRandomVorlaxi({kLostLine}), kLineSeconds,
                                 [this] { PlaySync_BasePage::animIn(); });
}

void PlaySync_End::showReturnTicket() {
    GpuLayerManager::bgFader().setWorld(kHomeWorld, kHomeFadeSeconds);
    const Ref<Sprite> scene = add<Sprite>();
    scene->touchable = false;

    const Ref<Image> earth = sheetImage("game7", "earth.png");
    // With the pivot on its lower edge, the picture stands on the bottom of the stage whatever
    // scale it is given.
    earth->pivotY = earth->height();
    earth->scaleToFit(_stageWidth * kEarthShare, _stageHeight - topLimit());
    earth->y = _stageHeight;
    scene->addChild(earth);

    const Ref<Image> ticket = sheetImage("game7", "bigTicket.png");
    ticket->centrePivot();
    ticket->scaleToWidth(half(_stageWidth));
    ticket->setPosition(half(_stageWidth), half(_stageHeight));
    scene->addChild(ticket);
    earth->smoothing = ticket->smoothing = Smoothing::Trilinear;

    const double margin = kCaptionMargin * _sf;
    const double captionHeight = kCaptionHeight * _sf;
    // With a scale of 1 and a stage 600 high, the caption starts at 515 and ends at 585, a margin
    // of 15 above the edge.
    const Rectangle caption{margin, _stageHeight - margin - captionHeight, _stageWidth - 2 * margin,
                            captionHeight};
    scene->addChild(panelImage("Holder1", caption));
    // addText puts the field into the content, which is still off stage. Adding it to the scene
    // moves it into view and lets it go when the scene is disposed.
    scene->addChild(addText(
        caption.inflated(-margin, 0),
        "You’ve found your return ticket, You get to return home and keep your Zudoruzes.", kCaptionSize));

    delayedCall(kSceneSeconds, this, [this, &shown = *scene] {
        shown.dispose();
        // The base version is named on purpose: a plain animIn call would come back to the
        // override and play the ticket scene again.
        PlaySync_BasePage::animIn();
    });
}

void PlaySync_End::onDone() {
    // When beginLeaving returns false, the farewell is not started.
    if (!beginLeaving()) return;
    G::autoPopAchievements = true;
    VorlaxisManager::showVorlaxi(this, VorlaxisManager::getRandomVorlaxi({kFarewellLine}), kLineSeconds,
                                 [] { ButtonBar::homeClicked(); });
}

}  // namespace vorlax
