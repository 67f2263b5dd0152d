/*
 * Plays a random sequence of pads and has the player repeat it tap by tap. A timer flashes the
 * pads in turn and opens touch when it completes; a right tap takes the front id off the sequence.
 * Emptying the sequence lights a wedge, a wrong tap does not, and either way a pause leads to a
 * new sequence or, once enough wedges are lit, to the end of the game. Touch is the gate of this
 * cycle: it is shut while a sequence plays, after a tap and while the result shows.
 */
#include "pellor/orbek/game44/Game44Lights.h"

#include <algorithm>

#include "pellor/orbek/core/Presses.h"

namespace vorlax {
namespace {

struct Pad {
    const char* colour;
    Sound tone;
};
constexpr int kPadCount = 4;
constexpr Pad kPads[kPadCount] = {{"orange", GameAudio::colour_code_top_left},
                                  {"yellow", GameAudio::colour_code_top_right},
                                  {"blue", GameAudio::colour_code_bottom_left},
                                  {"green", GameAudio::colour_code_bottom_right}};

/// In the pixels of the pictures.
constexpr double kPadSpacing = 174.5;
constexpr double kWedgeRadius = 125;
/// Design pixels.
constexpr double kCentreBugWidth = 50;

constexpr int kSlowestIntervalMs = 1000;
constexpr int kFastestIntervalMs = 300;
constexpr int kSpeedUpMs = 100;
constexpr double kPauseAfterWin = 1.3;
constexpr double kPauseAfterMiss = 3;

}  // namespace

void Game44Lights::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _targetScore = toInt32(rawTuning("target_score", 4));
    // There are pictures for these wedges only.
    if (_targetScore != 4 && _targetScore != 8) _targetScore = 6;
    _sequenceStartingLength = wholeTuning("sequence_starting_length", 3, 1, 50);
    _sequenceLengthIncrease = wholeTuning("sequence_length_increase", 1, 0, 10);
    _clickDelay = tuning("click_delay", 0, 0, 10);
    setupGame();
}

void Game44Lights::start() {
    if (_isDestroyed) return;
    AbstractGame::start();
    playNewSequence();
}

// A pending call could otherwise reopen touch or begin another sequence after the game has
// stopped.
void Game44Lights::stop() {
    AbstractGame::stop();
    disposeAndClear(_sequenceTimer);
    killDelayedCallsOf(this);
}

// The disc comes before the pads and wedges, which take their position and scale from it.
void Game44Lights::setupGame() {
    createFrame();
    createDisc();
    createPads();
    createWedges();
    createBackground();
}

void Game44Lights::createDisc() {
    _disc = add<Obj44Disc>(sheetTexture("game44", "middle_disc_01.png"), _targetScore);
    _disc->scaleToHeight(0.8 * _stageHeight);
    _disc->setPosition(half(_stageWidth), half(_stageHeight));

    const Ref<Image> bug = centredImage("bugsAll", "random");
    bug->scaleToWidth(kCentreBugWidth * _sf);
    bug->setPosition(_disc->position());
    bug->touchable = false;
    addChild(bug);
}

void Game44Lights::createPads() {
    const double spacing = kPadSpacing * _disc->scaleX;
    // Half a spacing back from the centre, cut to a whole number. At a scale of 0.5 the spacing is
    // 87.25, so the columns lie at -43 and 44.25.
    const double first = std::trunc(-spacing / 2);
    for (int id = 0; id < kPadCount; ++id) {
        Obj44TapButton* pad =
            _theBtns.emplace_back(add<Obj44TapButton>(id, kPads[id].colour, kPads[id].tone)).get();
        const int column = id % 2, row = id / 2;
        pad->setPosition(_disc->position() + Point{first + column * spacing, first + row * spacing});
        pad->setScale(_disc->scaleX);
        onPress(pad, this, [this, pad] { onPadTapped(*pad); });
    }
}

void Game44Lights::createWedges() {
    const int step = 360 / _targetScore;
    const Ref<Texture> texture = sheetTexture("game44", "correct_wedge_" + std::to_string(step) + ".png");
    for (int i = 0; i < _targetScore; ++i) {
        const auto& wedge = _lights.emplace_back(make<Obj44Light>(texture));
        wedge->pivotX = half(wedge->width());
        wedge->pivotY = kWedgeRadius;
        wedge->setPosition(_disc->position());
        wedge->setScale(2 * _disc->scaleX);
        // The half step centres the wedge between two marks of the disc: with 6 wedges the first
        // points to 30 degrees, between the marks at 0 and 60.
        wedge->rotation = toRadians(step * i + half(step));
        // Index 0 puts the wedge behind the disc.
        addChildAt(wedge, 0);
    }
}

void Game44Lights::playNewSequence() {
    const int length = _sequenceStartingLength + _currentStage * _sequenceLengthIncrease;
    _currentSequence.resize(length);
    for (int& id : _currentSequence) id = Random::below(kPadCount);

    setTouchable(false);
    disposeAndClear(_sequenceTimer);
    // One tick for each id. The interval shrinks by 100 ms a stage, from 1000 to the floor of 300
    // at stage 7, the last one when the target is 8.
    _sequenceTimer =
        make<Timer>(std::max(kFastestIntervalMs, kSlowestIntervalMs - kSpeedUpMs * _currentStage), length);
    _sequenceTimer->endWith(*this);
    // The count lives in the handler and starts afresh with each timer. Touch is shut meanwhile,
    // so no tap shortens the sequence under the index.
    _sequenceTimer->addEventListener(Timer::TIMER, this, [this, shown = 0]() mutable {
        _theBtns[_currentSequence[shown++]]->pingLight();
    });
    _sequenceTimer->addEventListener(Timer::TIMER_COMPLETE, this, [this] { setTouchable(true); });
    _sequenceTimer->start();
}

void Game44Lights::onPadTapped(Obj44TapButton& pad) {
    if (!touchable() || _currentSequence.empty()) return;
    setTouchable(false);
    if (pad.id() != _currentSequence.front()) {
        pad.incorrectLight();
        return endAttempt(false);
    }
    pad.correctLight();
    _currentSequence.pop_front();
    if (_currentSequence.empty()) return endAttempt(true);
    delayedCall(_clickDelay, this, [this] { setTouchable(true); });
}

void Game44Lights::endAttempt(bool isWon) {
    // The first win lights wedge 0 and makes the stage 1. A miss leaves the stage alone, so the
    // next sequence is as long as the last but newly drawn.
    if (isWon) _lights[_currentStage++]->turnOn();
    for (const auto& pad : _theBtns) pad->showResult(isWon);
    delayedCall(isWon ? kPauseAfterWin : kPauseAfterMiss, this,
                [this] { hasWon() ? gameComplete() : playNewSequence(); });
}

}  // namespace vorlax
