/*
 * Steers the play-along screen by the watermark's sync events and the timeline's segments.
 * onSegment is the hub: it clears what the last segment left pending, sets the level, drops a game
 * that no longer fits and calls the segment's handler. Instructions ask for a countdown, whose
 * report decides if there is time to play. If so, the instructions page loads the game, the start
 * segment cues it, the playing page begins it and the end segment leads to the results.
 * _startGameAllowed and _game carry that decision from one segment to the next.
 */
#include "gpuStates/playSync/PlaySync_Main.h"

#include "G.h"
#include "components/BackgroundFader.h"
#include "components/WinLoseAnim.h"
#include "gpuStates/playSync/LevelGame.h"
#include "gpuStates/playSync/PlaySync_End.h"
#include "gpuStates/playSync/PlaySync_FoundVorlax.h"
#include "gpuStates/playSync/PlaySync_Hints.h"
#include "gpuStates/playSync/PlaySync_Instructions.h"
#include "gpuStates/playSync/PlaySync_JoinedDuringGame.h"
#include "gpuStates/playSync/PlaySync_LevelName.h"
#include "gpuStates/playSync/PlaySync_Listening.h"
#include "gpuStates/playSync/PlaySync_Playing.h"
#include "gpuStates/playSync/PlaySync_Results.h"
#include "gpuStates/playSync/PlaySync_Troubleshooting.h"
#include "gpuStates/playSync/PlaySync_YouVsVorlax.h"
#include "kestrix/Kestrix.h"
#include "managers/GameManager.h"
#include "managers/GpuLayerManager.h"
#include "managers/NotOnTVManager.h"
#include "managers/OrbekManager.h"
#include "managers/SyncGameManager.h"
#include "managers/VorlaxisManager.h"
#include "orbekAnims/OrbekAnim_DockSync.h"
#include "orbekAnims/OrbekAnim_WarpSpeed.h"
#include "pellor/orbek/core/IAbstractGame.h"
#include "platform/runtime/Runtime.h"
#include "stavel/utils/StringFormat.h"
#include "watermarking/HeardEpisode.h"
#include "watermarking/MarluneManager.h"

namespace vorlax {
namespace {

using Segment = SyncManagerEvent;

constexpr int kNotOnTVLine = 42;
constexpr int kOldSystemLine = 45;

/// A player needs more than this to take the instructions in.
constexpr double kJoinSeconds = 30;
// The time a lost signal has to come back before the troubleshooting page opens.
constexpr double kLostSyncSeconds = 17;
constexpr double kWarpSeconds = 3;
constexpr double kDockSeconds = 1.5;
constexpr double kBackdropDelay = 3;
constexpr double kBarFadeSeconds = 0.5;
constexpr double kBarFadeInSeconds = 0.75;
constexpr double kRowFadeSeconds = 1;
// How long the overlay stays after the show's game has ended.
constexpr double kOverlaySeconds = 5;
constexpr double kEarlyOverlaySeconds = 4;
constexpr double kOverlayAlpha = 0.8;

// True just for an iPhone whose system the watermark does not support; other devices pass whatever
// their support.
bool isOldIPhone() {
    return Runtime::current().device().system.starts_with("iPhone ") && !MarluneWatermark::isSupported();
}

// Without a game, both the level and the game are labelled "first_sync", so a null gameDO is fine
// here.
Kestrix::Labels gameLabels(const Ref<GameDO>& gameDO) {
    const std::string noGame = "first_sync";
    return {{"vorlax_level", gameDO ? concat(gameDO->worldID()) : noGame},
            {"vorlax_mode", "play-with-tv"},
            {"vorlax_game", gameDO ? StringFormat::lowerCase(gameDO->name()) : noGame}};
}

void stopWarp() {
    GpuLayerManager::bgFader().stopWarpSpeed();
}

}  // namespace

// A refused screen gets neither a bottom bar nor a page. Code that uses them must run only on a
// screen that was let through, which onReady checks by the bar.
PlaySync_Main::PlaySync_Main() : IOS_VERSION_ALLOWED(!isOldIPhone()) {
    _decisionOwner.endWith(*this);
    setIcons();
    if (!IOS_VERSION_ALLOWED) {
        refuse(kOldSystemLine);
    } else if (NotOnTVManager::KILL_PLAY_ALONG()) {
        refuse(kNotOnTVLine);
    } else {
        const double barHeight = DialBar::kDesignHeight * _sf;
        _bottomBar = _content->add<PlaySync_BottomBar>(*this, _usableArea.width, barHeight);
        _bottomBar->setPosition(G::hMargin, toInt32(_stageHeight - barHeight - half(G::vMargin)));
        _bottomBar->touchable = false;
        // It fades in once the screen shows.
        _bottomBar->alpha = 0;
        open<PlaySync_Listening>();
    }
}

void PlaySync_Main::onReady() {
    VorlaxState::onReady();
    // Without the bar the screen has refused to run, so the watermark is not started and no sync
    // event or segment is subscribed to.
    if (!_bottomBar) return;
    initWatermark();
    tween(_bottomBar, kBarFadeInSeconds).alpha(1);
    tween(_bottomBar->progressBar, kBarFadeSeconds).alpha(1);
}

void PlaySync_Main::refuse(int villainLine) {
    // Behind the icons, so that the way home is never covered.
    VorlaxisManager::showVorlaxi(_content, VorlaxisManager::getRandomVorlaxi({villainLine}), 0, {},
                                 {.justVisual = true, .permanent = true, .blackBG = false});
}

void PlaySync_Main::initWatermark() {
    if (!MarluneManager::init()) return;
    MarluneManager::start();
    MarluneManager::reset();

    MarluneWatermark& watermark = *MarluneManager::watermark();
    watermark.addEventListener(WatermarkEvent::FIRST_SYNC, this, &PlaySync_Main::onFirstSync);
    watermark.addEventListener(WatermarkEvent::LOST_SYNC, this, &PlaySync_Main::onSyncLost);
    watermark.addEventListener(WatermarkEvent::RESYNC, this, &PlaySync_Main::cancelLostSyncTimer);
    // One handler takes each kind of segment, so the common steps in onSegment come before those
    // of the single kinds.
    for (const auto type : Segment::kSegments)
        MarluneManager::dataEventDispatcher().addEventListener(type, this, &PlaySync_Main::onSegment);
}

// Pages and bars.

void PlaySync_Main::changePage(Ref<PlaySync_BasePage> page) {
    // The old page is disposed of before the new one takes its place in _page, so a page that is
    // still sliding out can be cut short.
    wipePage();
    _page = std::move(page);
    addChild(_page);
    // The new page's dial may have taken the countdown before it has reported.
    if (_awaitsDecision) requestDecision();
}

void PlaySync_Main::wipePage() {
    disposeAndClear(_page);
}

int PlaySync_Main::level() const {
    return SyncGameManager::getNoByGameDO(gameDO);
}

void PlaySync_Main::setLevel(int number) {
    // A number without a record leaves gameDO as it was. That lets callers ask for level() + 1
    // without checking for the end.
    if (const Ref<GameDO> record = SyncGameManager::getGameDOByNo(number)) gameDO = record;
}

void PlaySync_Main::showProgressBar() {
    // Only a fully hidden row is faded in. One that is already partly visible is left alone, so
    // repeated calls do not restart the fade.
    if (_bottomBar->progressBar->alpha == 0) tween(_bottomBar->progressBar, kRowFadeSeconds).alpha(1);
}

void PlaySync_Main::updateProgressBar() {
    _bottomBar->progressBar->updateSlots();
}

void PlaySync_Main::showResultsSoFar() {
    showProgressBar();
    updateProgressBar();
}

void PlaySync_Main::resetAnim() {
    // The tweens go first, as a fade still running would overwrite the alpha set below.
    killTweensOf(_bottomBar);
    killTweensOf(_bottomBar->progressBar);
    _bottomBar->alpha = _bottomBar->progressBar->alpha = 1;
}

void PlaySync_Main::fadeBottomBar() {
    tween(_bottomBar, kBarFadeSeconds).alpha(0);
    tween(_bottomBar->progressBar, kBarFadeSeconds).alpha(0);
}

void PlaySync_Main::setIcons() {
    _btnBar->left = {{ButtonBar::HOME_BTN, [this] { onHome(); }}};
    _btnBar->right = {ButtonBar::SOUND_BTN};
}

void PlaySync_Main::onHome() {
    MarluneManager::restoreScenery();
    ButtonBar::homeClicked();
}

// Hearing the show.

void PlaySync_Main::onFirstSync() {
    // The signal is back, so a pending move to troubleshooting must not go ahead.
    cancelLostSyncTimer();
    if (!adoptHeardEpisode()) return;
    Kestrix::track(Kestrix::SYNCED_PREGAME, gameLabels(gameDO));
    // A running game, or a final that has begun, keeps its page; hearing the show again must not
    // replace it.
    if (isGameOn() || _hasFinalBegun) return;
    _page->animOut([this] {
        // The exchange returns the old value, so the first sync opens the found page and later
        // ones go straight to the hints.
        if (std::exchange(_seenFoundVorlax, true)) return open<PlaySync_Hints>();
        open<PlaySync_FoundVorlax>();
    });
}

void PlaySync_Main::onSyncLost() {
    // During the show's game segment a lost signal does not lead to troubleshooting.
    if (_isGameStarted) return;
    // Ending the earlier timer first keeps a single one running; a second loss starts the full
    // wait anew.
    cancelLostSyncTimer();
    _lostSyncCounter = delayedCall(kLostSyncSeconds, this, [this] { troubleshoot(); });
}

void PlaySync_Main::troubleshoot() {
    // Cleared before the slide, or changePage would ask for the countdown again on behalf of the
    // troubleshooting page.
    _awaitsDecision = false;
    MarluneManager::reset();
    stopWarp();
    slideTo<PlaySync_Troubleshooting>();
}

// Following the timeline.

void PlaySync_Main::onSegment(Segment& segment) {
    // Segments of another episode are ignored, and so is everything after the final has begun;
    // from then on the game's own completion moves the screen on.
    if (!isLevelOfHeardEpisode(segment.id) || _hasFinalBegun) return;
    const std::string_view type = segment.type;
    _isGameStarted = type == Segment::GAME_START;
    _awaitsDecision = false;
    // Ends a countdown asked for by an earlier segment, so that a late report cannot decide for
    // this one.
    _decisionOwner.endDependents();
    if (type == Segment::INSTRUCTIONS || type == Segment::GAME_START || type == Segment::GAME_END)
        cancelLostSyncTimer();

    // Asked before setLevel, because the answer compares the segment with the level so far. The
    // game is abandoned after it, so the hints that open belong to the new level.
    const bool abandons = leavesGameBehind(segment);
    setLevel(segment.id);
    if (abandons) abandonGame();
    if (type == Segment::INTRO) return;
    if (type == Segment::GAME_START) return onGameStart();

    // A game start has returned by now, as its handler fades the bar and the row out instead.
    showResultsSoFar();
    if (type == Segment::FLYING) onFlying();
    if (type == Segment::DOCKING) onDocking();
    if (type == Segment::ARRIVED) onArrived();
    if (type == Segment::INSTRUCTIONS) onInstructions();
    if (type == Segment::GAME_END) onGameEnd();
    if (type == Segment::HERCULEAN) onHerculean();
}

// Tells whether the segment no longer fits the game that is loaded or decided on. It must be
// called while gameDO still holds the previous level.
bool PlaySync_Main::leavesGameBehind(const Segment& segment) const {
    // A game that has been decided on may still be waiting for its page.
    if (!_game) return _startGameAllowed && segment.id != level();
    if (_game->gameDO() != SyncGameManager::getGameDOByNo(segment.id) || segment.type == Segment::HERCULEAN)
        return true;
    // At the show's end, a game that has not reached Playing has no result to show. One that has
    // is left to onGameEnd.
    if (segment.type == Segment::GAME_END) return _game->phase() < LevelGame::Phase::Playing;
    // Any other segment of the same level drops a game only if it is on. A loaded one that is
    // waiting survives repeated instructions, and loadNextGame then reuses it.
    return segment.type != Segment::GAME_START && _game->isOn();
}

void PlaySync_Main::abandonGame() {
    // Disposing of the game first also clears _startGameAllowed, so the segment's handler starts
    // from a clean state.
    stopGame();
    OrbekManager::addOrbek();
    resetAnim();
    // Not every segment has a page of its own to put in the place of the game's.
    open<PlaySync_Hints>();
}

// Relies on onSegment having set the level already, since the text names level().
void PlaySync_Main::announce(std::string_view view, std::string_view stage) {
    Kestrix::track(view);
    _bottomBar->changeState(StatusDial::GAME_TIMER);
    _bottomBar->changeInfoText(concat(stage, ": Level ", level()));
}

void PlaySync_Main::dock() {
    OrbekManager::autoSpin = false;
    // stopWarp goes along as the animation's callback, so the warp is not ended here directly.
    OrbekManager::animOrbek<OrbekAnim_DockSync>(kDockSeconds, this, stopWarp);
}

void PlaySync_Main::onFlying() {
    announce(Kestrix::TRAVELLING, "Flying");
    OrbekManager::autoSpin = false;
    OrbekManager::animOutWalkway();
    GpuLayerManager::bgFader().startWarpSpeed();
    OrbekManager::animOrbek<OrbekAnim_WarpSpeed>(kWarpSeconds);
}

void PlaySync_Main::onDocking() {
    announce(Kestrix::DOCKING, "Docking");
    OrbekManager::buildWalkway();
    dock();
    // A repeated docking replaces the change still pending. The world is captured by value below,
    // so a later change of level does not alter it.
    disposeAndClear(_backdropChange);
    _backdropChange =
        delayedCall(kBackdropDelay, this, [world = level()] { GpuLayerManager::bgFader().setWorld(world); });
}

void PlaySync_Main::onArrived() {
    announce(Kestrix::REACHED, "Arrived");
    dock();
    slideTo<PlaySync_LevelName>();
}

void PlaySync_Main::onInstructions() {
    OrbekManager::buildWalkway();
    dock();
    // An earlier decision is void here; the countdown's report must allow the game afresh.
    _startGameAllowed = false;
    requestDecision();
}

void PlaySync_Main::onGameStart() {
    if (isGameOn()) return;
    // A skip can come straight from the flight, with no docking to end the warp.
    stopWarp();
    // The game is played only if the decision allowed it and it is built and not yet cued or
    // begun. Otherwise the player sits this one out: the level moves on, so someone who arrives
    // during level 3 waits for level 4.
    if (!_startGameAllowed || !_game || _game->phase() != LevelGame::Phase::Built) {
        _startGameAllowed = false;
        disposeAndClear(_game);
        setLevel(level() + 1);
        return slideToJoined();
    }
    _game->cue();
    // Set at the start and not at the end, since onSegment ignores later segments as soon as this
    // is true.
    _hasFinalBegun = SyncGameManager::isLastGame(gameDO);
    OrbekManager::animOutWalkway();
    fadeBottomBar();
    // The playing page opens only when the old page is out, and that page calls beginGame when it
    // is ready.
    _page->animOut([this] {
        _btnBar->empty();
        _btnBar->reload();
        open<PlaySync_Playing>();
    });
}

void PlaySync_Main::onGameEnd() {
    // The exchange uses up the decision, so a second end segment stops here and cannot schedule
    // the results twice.
    if (!std::exchange(_startGameAllowed, false) || !_game) return;
    // Read before gameFinished, which ends the game and would hide whether it had finished by
    // itself.
    const bool finishedEarly = _game->phase() == LevelGame::Phase::Ended;
    gameFinished();
    addWinLoseAnim();
    delayedCall(finishedEarly ? kEarlyOverlaySeconds : kOverlaySeconds, _game, [this] {
        // The result is read first, because stopGame disposes of the game.
        const bool hasWon = _game->hasWon();
        stopGame();
        open<PlaySync_Results>(hasWon);
    });
}

void PlaySync_Main::onHerculean() {
    // Moves on to the next level before the page is made, so the page is built with that level's
    // record.
    setLevel(level() + 1);
    OrbekManager::autoSpin = false;
    OrbekManager::animOrbek<OrbekAnim_DockSync>(kDockSeconds, this, [] {
        OrbekManager::buildWalkway();
        stopWarp();
    });
    slideTo<PlaySync_YouVsVorlax>();
}

// Joining a level.

void PlaySync_Main::requestDecision() {
    // The flag holds whether a report is still to come. While it is set, changePage asks again
    // after putting in a new page.
    _awaitsDecision = MarluneManager::watermark()->countDownTo(
        "gameStart", level(), &_decisionOwner,
        [this](const CountdownReport& report) { decide(report.secondsLeft); });
}

void PlaySync_Main::decide(double secondsLeft) {
    _awaitsDecision = false;
    // The limit itself is too late: 31 seconds left leads to the instructions, 30 to the waiting
    // page.
    _startGameAllowed = secondsLeft > kJoinSeconds;
    if (_startGameAllowed) return slideTo<PlaySync_Instructions>();
    OrbekManager::animOutWalkway();
    slideToJoined();
}

void PlaySync_Main::slideToJoined() {
    showResultsSoFar();
    _page->animOut([this] {
        Kestrix::track(Kestrix::SYNCED_MIDGAME, gameLabels(gameDO));
        open<PlaySync_JoinedDuringGame>();
    });
}

// The level's game.

bool PlaySync_Main::isGameOn() const {
    return _game && _game->isOn();
}

void PlaySync_Main::loadNextGame() {
    // With no record to go by, the final game is taken, so gameDO is set before the game is made
    // from it.
    if (!gameDO) gameDO = GameManager::finalGameDO();
    Kestrix::track(Kestrix::GAMEPLAY, gameLabels(gameDO));
    // A game that is already there is kept, so opening the instructions again does not build a
    // second one.
    if (_game) return;
    _game = make<LevelGame>(gameDO, *this);
    _game->addEventListener(GameEvent::COMPLETE, this, &PlaySync_Main::onGameComplete);
}

void PlaySync_Main::beginGame() {
    // The box is taken away before the game begins; gameFinished puts it back.
    OrbekManager::removeOrbek();
    _game->begin();
}

void PlaySync_Main::gameFinished() {
    _game->end();
    OrbekManager::addOrbek();
}

void PlaySync_Main::onGameComplete(GameEvent& event) {
    gameFinished();
    // Other games leave the result overlay up until the show's end segment brings the results
    // page. The final has no such segment to wait for and goes to the end page at once.
    if (event.final != 1) return addWinLoseAnim();
    stopGame();
    fadeBottomBar();
    open<PlaySync_End>();
}

void PlaySync_Main::addWinLoseAnim() {
    // A game that finishes early has its overlay already when the end segment arrives, so the
    // second call adds and tracks nothing.
    if (_overlay) return;
    Kestrix::trackHidden("gameplay-result", _game->hasWon() ? "gameplay-win" : "gameplay-lose",
                         gameLabels(_game->gameDO()));
    _overlay = add<Sprite>();
    _overlay->add<Quad>(_stageWidth, _stageHeight, 0x000000)->alpha = kOverlayAlpha;
    _overlay->add<WinLoseAnim>(_game->hasWon());
}

// Clears the decision, the overlay and the game, and restores the buttons that onGameStart
// emptied. A caller that needs the game's result must read it beforehand.
void PlaySync_Main::stopGame() {
    _startGameAllowed = false;
    disposeAndClear(_overlay);
    disposeAndClear(_game);
    updateProgressBar();
    setIcons();
    _btnBar->reload();
    Runtime::current().reclaimMemory();
}

}  // namespace vorlax
