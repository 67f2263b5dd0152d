/*
 * Puts together the tile of one difficulty and answers taps on it. The background comes first
 * because its size sets where the lights, label and picture go. They are children of one inner
 * sprite, so a press can shrink the picture without touching the tile's own scale, which belongs
 * to its holder. A tap runs from `onTouch` to `choose`, which either shows a refusal or stores the
 * game in `G::currentGame` and switches to the intro.
 */
#include "components/GameSelector.h"

#include <algorithm>

#include "G.h"
#include "components/Layout.h"
#include "gpuStates/arcade/ArcadeRules.h"
#include "gpuStates/arcade/Arcade_GameIntro.h"
#include "managers/VorlaxisManager.h"
#include "stavel/managers/display/Sheets.h"
#include "stavel/managers/display/StateManagerGpu.h"

namespace vorlax {
namespace {

constexpr Color kOpenLabelColor = 0xE8CC6B;
constexpr Color kLockedColor = 0x808080;
constexpr double kLockedAlpha = 0.85;
constexpr double kPadlockScale = 0.8;
constexpr double kPressedScale = 0.9;
/// In the tile's own pixels, like every measure here: the scale factor is taken out again.
constexpr double kLabelSize = 28;
constexpr double kLabelTop = 16;

/// From the tile's bottom left corner to where each light would start if lights had no width.
constexpr Point kLightOffsets[GameDO::kMaxStars] = {{32, -42}, {41, -40}, {49, -42}};
constexpr double kFirstLightDelay = 1;
constexpr double kLightInterval = 0.5;
constexpr double kLightPopSeconds = 0.2;

constexpr int kNeedOneLightLine = 43;
constexpr int kNeedTwoLightsLine = 44;
constexpr double kRefusalSeconds = 4;

}  // namespace

TileSkin::TileSkin(int worldID)
    : bg(sheetTexture("common", "gameSelector.jpg")),
      bgLocked(sheetTexture("common", "gameSelectorLocked.jpg")),
      notchLight(sheetTexture("common", concat("notchLight", worldID, ".png"))),
      padlock(sheetTexture("common", "padlock.png")) {}

GameSelector::GameSelector(Sprite& context, Ref<GameDO> gameDO, const TileSkin& skin, Use use)
    : _context(context), _gameDO(std::move(gameDO)), _content(add<Sprite>()) {
    // A result tile keeps the open look even if its game is locked.
    const bool isLocked = use == Use::Choice && _gameDO->locked();
    if (isLocked) alpha = kLockedAlpha;
    const auto background = _content->add<Image>(isLocked ? skin.bgLocked : skin.bg);
    const Point size{background->width(), background->height()};

    addLights(skin.notchLight, size.y, use);

    const auto label =
        textImage(difficultyName(_gameDO->difficultyID()),
                  {.size = kLabelSize / _sf, .color = isLocked ? kLockedColor : kOpenLabelColor});
    label->setPosition(centred(size.x, label->width()), kLabelTop);
    _content->addChild(label);

    const auto picture =
        _content->add<Image>(isLocked ? skin.padlock : sheetTexture("common", iconName(*_gameDO)));
    if (isLocked) {
        picture->setColor(kLockedColor);
        picture->setScale(kPadlockScale);
    }
    // Placed after scaling, since the width and height used here include the scale.
    picture->setPosition(centred(size.x, picture->width()), centred(size.y, picture->height()));

    // Equal position and pivot leave the content where it was, but make it shrink about its middle
    // when pressed.
    _content->x = _content->pivotX = half(size.x);
    _content->y = _content->pivotY = half(size.y);

    touchable = use == Use::Choice;
    addEventListener(TouchEvent::TOUCH, this, &GameSelector::onTouch);
}

std::string GameSelector::difficultyName(int difficultyID) {
    switch (difficultyID) {
        case GameDO::kEasy: return "Easy";
        case GameDO::kMedium: return "Medium";
        case GameDO::kExtreme: return "Extreme";
        default: return difficultyID >= GameDO::kHard ? "Hard" : "";
    }
}

std::string GameSelector::iconName(const GameDO& gameDO) {
    // An Extreme game's id is that of the game it comes from, with this in front.
    constexpr std::string_view kExtremePrefix = "70";
    std::string number = std::to_string(gameDO.id());
    const auto prefix = number.find(kExtremePrefix);
    // Outside the Extreme world the id is used whole. Within it the first "70" is cut out: 7012
    // gives gameIcon12.png, and 7070 gives gameIcon70.png.
    if (gameDO.worldID() == kExtremeWorldID && prefix != std::string::npos)
        number.erase(prefix, kExtremePrefix.size());
    return concat("gameIcon", number, ".png");
}

void GameSelector::addLights(const Ref<Texture>& light, double tileHeight, Use use) {
    const int bestStars = _gameDO->highScore() == GameDO::kNoScore ? 0 : _gameDO->noStars();
    // The cap keeps the index below within `kLightOffsets`, which has `kMaxStars` entries.
    const int count = std::min(use == Use::Result ? _gameDO->prevStars() : bestStars, GameDO::kMaxStars);
    for (int i = 0; i < count; ++i) {
        const auto image = _content->add<Image>(light);
        image->name = "light";
        image->pivotX = half(light->width());
        image->pivotY = half(light->height());
        // The pivot is the light's middle, so adding it turns a corner into a centre. For lights
        // 10 wide, the second one's left edge is at 41 + 10 = 51 and its x is 56.
        image->setPosition(kLightOffsets[i] +
                           Point{i * light->width() + image->pivotX, tileHeight + image->pivotY});
        if (use != Use::Result) continue;
        image->setScale(0);
        // The lights start to pop from left to right, after 1, 1.5 and 2 seconds.
        tween(image, kLightPopSeconds).scale(1).delay(kFirstLightDelay + i * kLightInterval);
    }
}

// Follows one finger from touch-down to lift and ignores others meanwhile. Moving up or down by
// more than the slack spoils the tap for good, even if the finger comes back; sideways movement is
// not measured.
void GameSelector::onTouch(TouchEvent& event) {
    for (const Touch* touch : event.getTouches(this)) {
        if (!_press && touch->phase == TouchPhase::Began) {
            _press = Press{touch->id, touch->global.y};
            _content->setScale(kPressedScale);
        }
        if (!_press || _press->finger != touch->id) continue;
        if (std::abs(touch->global.y - _press->startY) > kTapSlack * _sf) _press->isTap = false;
        if (touch->phase != TouchPhase::Ended) continue;
        _content->setScale(1);
        // The press is cleared before `choose` runs, so no old press is left behind whatever that
        // call does.
        if (std::exchange(_press, std::nullopt)->isTap) choose();
        return;
    }
}

// Uses `_context` by reference, so that sprite has to outlive the tile.
void GameSelector::choose() {
    if (_gameDO->locked()) {
        const int line = _gameDO->difficultyID() == GameDO::kMedium ? kNeedOneLightLine : kNeedTwoLightsLine;
        return VorlaxisManager::showVorlaxi(&_context, VorlaxisManager::getRandomVorlaxi({line}),
                                            kRefusalSeconds, {}, {.justVisual = true});
    }
    G::currentGame = _gameDO;
    StateManagerGpu::setState<Arcade_GameIntro>();
}

}  // namespace vorlax
