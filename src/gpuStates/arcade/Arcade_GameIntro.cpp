/*
 * Introduces the chosen game with its title, a moving picture, instructions and a play button, and
 * lets the player spend a power-up on it. The layout closes in from both ends: the title goes to
 * the top, the button to the bottom with the text above it, and the picture gets whatever is left
 * once its sheet has loaded. Choosing a power-up only marks it, and starting the game is what
 * spends it.
 */
#include "gpuStates/arcade/Arcade_GameIntro.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "G.h"
#include "components/GameSelector.h"
#include "components/InstructionClip.h"
#include "components/Layout.h"
#include "components/MainButton.h"
#include "components/PowerupBtn.h"
#include "components/PowerupNotice.h"
#include "components/SimplifiedPopup.h"
#include "gpuStates/GameStarterState.h"
#include "gpuStates/arcade/Arcade_WorldState.h"
#include "gpuStates/arcade/WorldFrame.h"
#include "managers/EpisodeManager.h"
#include "managers/OrbekManager.h"
#include "managers/PowerupManager.h"
#include "managers/Store.h"
#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/MovieClip.h"
#include "res/GameAudio.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

constexpr std::string_view kSheet = "instructions";
constexpr const char* kSeenExplanationKey = "seenSimplifiedPopup";
constexpr double kTitleSize = 18;
constexpr double kButtonHeight = 50;
constexpr double kButtonMargin = 8;
constexpr double kTextSize = 12;
constexpr double kTextShareOfWidth = 0.8;
constexpr double kTextPadding = 10;
constexpr double kPictureShareOfWidth = 0.75;
constexpr double kPictureGap = 10;

}  // namespace

Arcade_GameIntro::Arcade_GameIntro() : _gameDO(G::currentGame) {
    _btnBar->left = {{ButtonBar::BACK_BTN, [this] { onBackClick(); }}};
    _btnBar->right = {ButtonBar::SOUND_BTN};
}

void Arcade_GameIntro::onReady() {
    VorlaxState::onReady();
    // Narrowed to the inside of the frame first, as all the placing below is measured from it.
    _usableArea = showWorldFrame(*_content).innerRect();
    const double top = addTitleText();
    // The inner call returns the play button's upper edge, on which the text is stacked.
    const double bottom = addInstructionText(addPlayButtonAndPowerupBar()) - kPictureGap * _sf;
    GameAudio::announce(GameAudio::byName("CV_" + _gameDO->initClass()));

    const double width = kPictureShareOfWidth * _usableArea.width;
    const Rectangle box{static_cast<double>(centred(_stageWidth, width)), top, width, bottom - top};
    // Ties the lease to the screen's life, so leaving early ends it. Otherwise it ends as soon as
    // the pictures are made.
    _sheetUse.endWith(*this);
    SheetLease::load(kSheet, &_sheetUse, [this, box] {
        addPictures(box);
        _sheetUse.dispose();
    });
}

double Arcade_GameIntro::addTitleText() {
    const std::string difficulty = GameSelector::difficultyName(_gameDO->difficultyID());
    const auto title =
        textImage(difficulty.empty() ? "" : concat(_gameDO->name(), " - ", difficulty), {.size = kTitleSize});
    shrinkToFit(*title, _usableArea.width, title->height());
    title->setPosition(centred(_stageWidth, title->width()),
                       toInt32(std::max(_btnBar->bounds().bottom(), _usableArea.top())));
    _content->addChild(title);
    return title->bounds().bottom();
}

double Arcade_GameIntro::addPlayButtonAndPowerupBar() {
    // Narrower than half the area, to leave room for the power-up button on its left. At 600 wide
    // with a margin of 20, it gets 300 - 80 = 220.
    const auto play = make<MainButton>(*_content, "Play", half(_usableArea.width) - 4 * G::hMargin,
                                       kButtonHeight * _sf, [this] { gotoGameStarterState(); });
    play->setPosition(centred(_stageWidth, play->width()),
                      toInt32(_usableArea.bottom() - kButtonMargin * _sf - play->height()));

    _powerupBtn = _content->add<PowerupBtn>(play->height());
    _powerupBtn->setPosition(play->x - _powerupBtn->width() - G::hMargin, play->y);
    _powerupBtn->addEventListener(Event::TRIGGERED, this, &Arcade_GameIntro::onPowerupClicked);
    return play->y;
}

// Hangs the text from its lower edge, so longer instructions grow upwards and take height from the
// picture.
double Arcade_GameIntro::addInstructionText(double bottom) {
    const auto text =
        wrappedTextImage(_gameDO->instructions(), {.size = kTextSize}, kTextShareOfWidth * _usableArea.width);
    text->setPosition(centred(_stageWidth, text->width()),
                      toInt32(bottom - kTextPadding * _sf - text->height()));
    _content->addChild(text);
    return text->y;
}

void Arcade_GameIntro::addPictures(const Rectangle& box) {
    const Ref<MovieClip> clip = instructionClip(*_gameDO);
    // Long instructions can leave no room at all. A negative height would also give std::clamp a
    // lower bound above its upper one, which it does not allow.
    if (!clip || box.isEmpty()) return;
    // In a box 200 high, a clip of 60 is enlarged to 100, one of 150 stays, and one of 300 is
    // reduced to 200. The width is limited afterwards and may make it smaller still.
    clip->scaleToHeight(std::clamp(clip->height(), box.height / 2, box.height));
    shrinkToFit(*clip, box.width, clip->height());
    clip->setPosition(box.x + centred(box.width, clip->width()), box.y + centred(box.height, clip->height()));
    _content->addChild(clip);
}

void Arcade_GameIntro::onPowerupClicked() {
    const int owned = EpisodeManager::powerupCount();
    if (owned <= 0) return;
    _powerupSelected = !_powerupSelected;
    // Shows what would remain, as a preview: the stored count stays the same until the game
    // starts, so a second tap or going back costs nothing.
    _powerupBtn->setText(_powerupSelected ? owned - 1 : owned);
    if (!_powerupSelected) return _notice->slideOut();
    GameAudio::playSFX(GameAudio::select_power_up);
    addPowerupNotification();
}

void Arcade_GameIntro::addPowerupNotification() {
    // The explanation appears once, and that is stored before it opens, so it will not return even
    // if the app is closed while it is showing.
    if (!Store::data().contains(kSeenExplanationKey)) {
        Store::data()[kSeenExplanationKey] = 1;
        Store::flush();
        add<SimplifiedPopup>();
    }
    // An earlier notice may still be there from a previous choice, so it is removed before its
    // reference is replaced.
    disposeAndClear(_notice);
    const PowerupDO* powerup = PowerupManager::getPowerupByID(_gameDO->powerups());
    _notice = _content->add<PowerupNotice>(powerup ? powerup->text : "", _usableArea.bottom());
}

void Arcade_GameIntro::gotoGameStarterState() {
    GameAudio::announce(GameAudio::play);
    if (_powerupSelected) {
        EpisodeManager::setPowerupCount(EpisodeManager::powerupCount() - 1);
        // Has to be set before the change of screen, as GameStarterState reads it in its
        // constructor.
        G::currentGamePoweredUp = true;
    }
    GameAudio::fadeOutMusic(GameAudio::DevedovMusic);
    OrbekManager::animOutWalkway();
    StateManagerGpu::setState<GameStarterState>();
}

void Arcade_GameIntro::onBackClick() {
    GameAudio::announce(GameAudio::back);
    StateManagerGpu::setState<Arcade_WorldState>();
}

}  // namespace vorlax
