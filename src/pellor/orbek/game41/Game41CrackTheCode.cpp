/*
 * Runs a code-breaking round. init() reads the sizes and builds the scene, then advanceTime()
 * floats the loose discs frame by frame. A dropped disc either settles in an empty slot near it or
 * floats on, and filling the last slot lights the lock. Pressing the lock judges the unsolved
 * slots: right discs stay, wrong ones are thrown out, and a full set of right ones ends the game
 * after a pause. The slots' ballRef pointers link the two halves, since dropping sets them and
 * judging relies on them.
 */
#include "pellor/orbek/game41/Game41CrackTheCode.h"

#include "pellor/orbek/core/Presses.h"
#include "pellor/utils/PLRArrayUtils.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kMostDiscs = 30;
/// Shares of the stage's height.
constexpr double kDiscSize = 0.15;
constexpr double kLockSize = 0.3;
/// Design pixels: the squares in the corners where the discs start.
constexpr double kCornerSide = 100;
constexpr double kCornerInset = 10;
constexpr double kRevealScale = 1.2;
constexpr double kCompletionDelay = 2;

}  // namespace

void Game41CrackTheCode::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    // The slots are counted first because their number is the lower bound for the discs:
    // createLock() takes one code entry per slot from an array made for _numSymbols.
    _numTargets = wholeTuning("num_targets", 4, 1, Obj41Target::kMostSlots);
    _numSymbols = wholeTuning("num_symbols", 15, _numTargets, kMostDiscs);
    setupGame();
}

void Game41CrackTheCode::stop() {
    if (!hasWon()) showCode();
    AbstractGame::stop();
}

void Game41CrackTheCode::advanceTime(double) {
    if (!_isStarted) return;
    for (int i = 0; i < _numSymbols; ++i) {
        Obj41Symbol& disc = *_ballVector[i];
        if (disc.ballStatus == Obj41PhysBall::BALL_FLOATING) floatDisc(i);
        // A held disc records its place frame by frame, so that onRelease() can turn the latest
        // movement into its speed.
        if (disc.ballStatus == Obj41PhysBall::BALL_HELD) disc.recordPosition();
    }
}

// The order matters: the discs start inside the frame and are added after the lock and slots, and
// the slots can take over the discs' scale only once there is a disc.
void Game41CrackTheCode::setupGame() {
    createFrame(_numTargets);
    createBackground();
    createLock();
    createDiscs();
    for (const auto& slot : _targetVector) slot->setScale(_ballVector.front()->restingScale());
}

void Game41CrackTheCode::createLock() {
    const Point centre(half(_stageWidth), half(_stageHeight));
    _lockBtn = add<Obj41Lock>(centre);
    _lockBtn->scaleToHeight(kLockSize * _stageHeight);
    onPress(_lockBtn, this, [this] { onLockPressed(); });

    const std::vector<int> code = PLRArrayUtils::createRandomArray(_numSymbols);
    for (int i = 0; i < _numTargets; ++i) _targetVector.push_back(add<Obj41Target>(i, centre, code[i]));
}

void Game41CrackTheCode::createDiscs() {
    // Each disc copies these references, so they outlast this local while the pictures and filters
    // stay shared.
    const Obj41Symbol::Art art;
    for (int i = 0; i < _numSymbols; ++i) {
        Obj41Symbol* disc =
            _ballVector.emplace_back(add<Obj41Symbol>(i, randomCornerPlace(), kDiscSize * _stageHeight, art))
                .get();
        disc->addEventListener(Obj41Symbol::BALL_DROPPED, this, [this, disc] { onDiscDropped(*disc); });
        disc->setupBall();
    }
}

// Chooses a side separately for x and y, which gives one of four corners. With a draw of 40 and
// _sf at 1 the inset is 50, so x is left + 50 or right - 50.
Point Game41CrackTheCode::randomCornerPlace() const {
    const Rectangle area = _frame->innerRect();
    const auto nearEither = [this](double low, double high) {
        const double inset = (kCornerInset + getRandom(kCornerSide)) * _sf;
        return Random::below(2) ? low + inset : high - inset;
    };
    return {nearEither(area.left(), area.right()), nearEither(area.top(), area.bottom())};
}

// Pushing later discs only keeps a pair from being handled twice in a frame: disc 2 pushes 3 but
// not 1. Slots and lock gain speed from a push too, yet stay put because update() is not run on
// them.
void Game41CrackTheCode::floatDisc(int index) {
    Obj41Symbol& disc = *_ballVector[index];
    disc.update();
    for (int later = index + 1; later < _numSymbols; ++later) disc.push(*_ballVector[later]);
    for (const auto& slot : _targetVector) disc.push(*slot);
    disc.push(*_lockBtn);
}

// The disc gives up its old slot before the search, so it can be put back there. The search takes
// the first empty slot in index order whose centre is less than a slot's width away, not the
// nearest.
void Game41CrackTheCode::onDiscDropped(Obj41Symbol& disc) {
    if (hasWon()) return;
    for (const auto& slot : _targetVector) {
        if (slot->ballRef == &disc) slot->ballRef = nullptr;
    }
    const auto taker = std::ranges::find_if(_targetVector, [&](const auto& slot) {
        return !slot->ballRef && (slot->position() - disc.position()).length() < slot->width();
    });
    if (taker == _targetVector.end()) return disc.onRelease();

    GameAudio::playSFX(GameAudio::select);
    (*taker)->ballRef = &disc;
    // It may have been ejected while a finger was on it.
    disc.ballStatus = Obj41PhysBall::BALL_HELD;
    // Going back to normal also cancels the timer of an earlier verdict.
    disc.changeState(Obj41Symbol::STATE_NORMAL);
    disc.glideTo((*taker)->position());
    if (areSlotsFull()) _lockBtn->activate();
}

void Game41CrackTheCode::onLockPressed() {
    GameAudio::playSFX(GameAudio::select);
    // Full slots are what lets judge() follow ballRef without a null check.
    if (!areSlotsFull()) return;
    for (const auto& slot : _targetVector) {
        if (slot->free) judge(*slot);
    }
    if (hasWon()) onCracked();
    _frame->updateScore(_correctAmount);
}

// A right disc keeps its ballRef, so its slot goes on counting as full and the next round waits
// for the others alone. A wrong one leaves its slot empty.
void Game41CrackTheCode::judge(Obj41Target& slot) {
    Obj41Symbol& disc = *slot.ballRef;
    if (disc.num == slot.codeNum) {
        slot.free = false;
        disc.touchable = false;
        disc.changeState(Obj41Symbol::STATE_CORRECT);
        // Another finger may be dragging it out.
        disc.glideTo(slot.position());
        ++_correctAmount;
    } else {
        disc.changeState(isInCode(disc) ? Obj41Symbol::STATE_USED : Obj41Symbol::STATE_INCORRECT);
        disc.ejectFrom(_lockBtn->position());
        slot.ballRef = nullptr;
    }
}

// Locking ends glides still under way and sets the discs exactly on their slots.
void Game41CrackTheCode::onCracked() {
    for (const auto& slot : _targetVector) slot->ballRef->lockAt(slot->position());
    _lockBtn->touchable = false;
    delayedCall(kCompletionDelay, this, [this] { gameComplete(); });
}

// Reveals the answer by hiding the discs outside the code, wherever the rest happen to be.
void Game41CrackTheCode::showCode() {
    for (const auto& disc : _ballVector) {
        disc->visible = isInCode(*disc);
        if (!disc->visible) continue;
        disc->changeState(Obj41Symbol::STATE_CORRECT);
        disc->pulse(kRevealScale);
    }
}

bool Game41CrackTheCode::areSlotsFull() const {
    return std::ranges::all_of(_targetVector, [](const auto& slot) { return slot->ballRef != nullptr; });
}

bool Game41CrackTheCode::isInCode(const Obj41Symbol& disc) const {
    return std::ranges::any_of(_targetVector, [&](const auto& slot) { return slot->codeNum == disc.num; });
}

}  // namespace vorlax
