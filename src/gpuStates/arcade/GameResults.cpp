/*
 * Plays the result in two timed stages and then waits for a button. The first stage puts up the
 * verdict, the tile and a burst of particles; 3.5 seconds later the second shrinks the verdict and
 * the tile to make room for the score and the buttons. Each part is placed from the one above it,
 * so the order of the calls matters. The buttons only send `REPLAY` or `CONTINUE`; what follows,
 * including the call to `animOut`, is up to the listener.
 */
#include "gpuStates/arcade/GameResults.h"

#include "G.h"
#include "components/GameSelector.h"
#include "components/Layout.h"
#include "components/MainButton.h"
#include "components/WinLoseAnim.h"
#include "dataObjects/WorldDO.h"
#include "gpuStates/arcade/WorldFrame.h"
#include "pellor/orbek/core/GameUtils.h"
#include "res/GameParticles.h"

namespace vorlax {
namespace {

constexpr double kBackingAlpha = 0.15;
constexpr double kGap = 15;
constexpr double kVerdictShareOfWidth = 0.3;
constexpr double kTileGrowSeconds = 0.5;
constexpr double kWinBurstSeconds = 2;
constexpr double kLoseBurstSeconds = 0.3;
constexpr double kStageOneSeconds = 3.5;

constexpr double kVerdictShareOfHeight = 0.1;
constexpr double kTileShareOfHeight = 0.3;
constexpr double kScoreSize = 15;
constexpr double kScoreRise = 20;
constexpr double kButtonHeight = 45;
constexpr double kButtonMargin = 8;
constexpr double kMoveSeconds = 1;
constexpr double kScoreFadeSeconds = 1.2;

// Gives an absolute scale, not a factor on the present one: an object measured as 200 high and
// wanted at 50 gets 0.25.
double scaleForHeight(const DisplayObject& object, double height) {
    return height / object.boundsUnder({}).height;
}

}  // namespace

GameResults::GameResults(Ref<GameDO> gameDO, bool hasWon) : _gameDO(std::move(gameDO)), _hasWon(hasWon) {}

void GameResults::onReady() {
    StateGpu::onReady();
    showResultsState1();
    delayedCall(kStageOneSeconds, this, [this] { showResultsState2(); });
}

void GameResults::showResultsState1() {
    const Frame& frame = showWorldFrame(*this);
    frame.bgShape->alpha = kBackingAlpha;
    // Both `addVerdict` and `addTile` measure from this.
    _area = frame.innerRect();

    const auto burst = GameParticles::create(GameParticles::WinPlosionPex, GameParticles::WinPlosionTex);
    // The burst is added first so that it lies behind the verdict and the tile, but it can be
    // aimed only once the tile has its place.
    addChild(burst);
    addVerdict();
    addTile();

    burst->emitterX = _tile->x;
    burst->emitterY = _tile->y;
    gameClock().add(burst);
    burst->start(_hasWon ? kWinBurstSeconds : kLoseBurstSeconds);
}

void GameResults::addVerdict() {
    _verdict = WinLoseAnim::lettering(_hasWon);
    addChild(_verdict);
    // The pivot counts in unscaled units, so it is taken before the scaling changes the width.
    _verdict->pivotX = half(_verdict->width());
    _verdict->scaleToWidth(kVerdictShareOfWidth * _stageWidth);
    _verdict->setPosition(half(_stageWidth), _area.top() + kGap * _sf);
}

void GameResults::addTile() {
    const double top = _verdict->bounds().bottom() + kGap * _sf;
    // What is left between the verdict and the frame's lower edge, less a gap at each end. With
    // edges at 150 and 600 and a gap of 15, the tile is centred in 165 to 585, at 375.
    const double room = _area.bottom() - kGap * _sf - top;
    _tile = add<GameSelector>(*this, _gameDO, TileSkin(G::currentWorld->id), GameSelector::Use::Result);
    _tile->centrePivot();
    shrinkToFit(*_tile, _area.width, room);
    _tile->setPosition(half(_stageWidth), top + half(room));
    tween(_tile, kTileGrowSeconds).from(_tile->scaleX, 0).from(_tile->scaleY, 0);
}

void GameResults::showResultsState2() {
    const double verdictHeight = kVerdictShareOfHeight * _area.height;
    tween(_verdict, kMoveSeconds).scale(scaleForHeight(*_verdict, verdictHeight));

    _score = textImage(concat("Your Score : ", _gameDO->prevScore()), {.size = kScoreSize});
    shrinkToFit(*_score, _area.width, _score->height());
    // The verdict is still shrinking at this point, so the score is placed by the height it will
    // end at, not by its present bounds.
    const double scoreTop = toInt32(_verdict->y + verdictHeight + kGap * _sf);
    _score->setPosition(centred(_stageWidth, _score->width()), scoreTop + kScoreRise * _sf);
    _score->alpha = 0;
    addChild(_score);
    tween(_score, kScoreFadeSeconds).alpha(1).y(scoreTop);

    _replay = addButton("Replay", REPLAY);
    _replay->x = -_replay->width();
    // The two buttons slide in from opposite sides and meet at the middle of the stage.
    tween(_replay, kMoveSeconds).x(half(_stageWidth) - _replay->width());
    _continue = addButton("Continue", CONTINUE);
    _continue->x = _stageWidth;
    tween(_continue, kMoveSeconds).x(half(_stageWidth));

    const double tileTop = _score->bounds().bottom();
    tween(_tile, kMoveSeconds)
        .y(tileTop + half(_replay->y - tileTop))
        .scale(scaleForHeight(*_tile, kTileShareOfHeight * _area.height));
}

// `event` is kept as a view, so its text must outlive the button, as that of the two constants
// does.
Ref<MainButton> GameResults::addButton(const std::string& label, std::string_view event) {
    const auto button = make<MainButton>(*this, label, half(_area.width) - half(G::hMargin),
                                         kButtonHeight * _sf, [this, event] { dispatchEventWith(event); });
    button->y = _area.bottom() - kButtonMargin * _sf - button->height();
    return button;
}

// The score and the buttons exist only from the second stage on, so an earlier call would find
// them null.
void GameResults::animOut(std::function<void()> onGone) {
    tween(_verdict, kMoveSeconds).scale(0).onComplete(this, std::move(onGone));
    tween(_score, kScoreFadeSeconds).alpha(0);
    tween(_tile, kMoveSeconds).scale(0);
    tween(_replay, kMoveSeconds).x(-_replay->width());
    tween(_continue, kMoveSeconds).x(_stageWidth);
}

}  // namespace vorlax
