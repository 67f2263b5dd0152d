/*
 * Runs a counting quiz in turns. init() reads the limits and builds the stage, and start() begins
 * the first turn. beginSequence() draws the turn's numbers, sends in the swarm, deals the guesses
 * and slides the buttons in once the swarm's time is up. A tap shows the answer, clears the stage
 * and schedules the next beginSequence(). The flag _canTouch ties these together: it opens with a
 * turn and closes at the first tap, so a turn takes one answer.
 */
#include "pellor/orbek/game63/Game63TickCount.h"

#include <algorithm>
#include <numeric>

#include "pellor/orbek/game63/RandomRange.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kRows = 3;
constexpr int kMostOfAKind = 50;
constexpr double kLongestSwarm = 60;

constexpr double kSlideInSeconds = 1;
constexpr double kRevealSeconds = 1;
constexpr double kSlideOutSeconds = 0.5;
// Also the wait before the next turn: 1 second of reveal and 0.5 of sliding out, so the pile and
// the buttons are gone together when it begins.
constexpr double kCollapseSeconds = kRevealSeconds + kSlideOutSeconds;

}  // namespace

void Game63TickCount::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _targetScore = wholeTuning("target_score", 3, 1, 100);
    // The least values follow the swarm's needs: a turn must have a tick and a bug, but can do
    // without fakes.
    _tickRange = rangeTuning("ticks", {5, 9}, 1);
    _fakeRange = rangeTuning("fake_ticks", {1, 3}, 0);
    _bugRange = rangeTuning("bugs", {2, 8}, 1);
    _minimumTime = tuning("minimum_time", 3, 0, kLongestSwarm);
    // The fallback rises with the minimum: a minimum of 8 makes it 8 instead of 5.
    _maximumTime = tuning("maximum_time", std::max(5.0, _minimumTime), _minimumTime, kLongestSwarm);
    // Zero must be kept out, since a flight lasts 1 / _itemSpeed seconds: 10 at 0.1, and 0.05 at
    // 20.
    _itemSpeed = tuning("item_speed", 1, 0.1, 20);
    // Comes last because the frame takes the target score and the swarm's pools are sized from the
    // ranges.
    setupGame();
}

void Game63TickCount::start() {
    AbstractGame::start();
    beginSequence();
}

void Game63TickCount::stop() {
    for (const auto& button : _buttons) {
        killTweensOf(button);
        // This hides both kinds: on a stage 1000 wide, a right button of 200 spans 1000 to 1200
        // and a mirrored left one 1200 to 1400.
        button->x = _stageWidth + button->width();
    }
    AbstractGame::stop();
}

Game63TickCount::Range Game63TickCount::rangeTuning(const std::string& what, Range fallback,
                                                    int least) const {
    // The minimum is read first because it serves as the lower limit for the maximum.
    const int min = wholeTuning("minimum_" + what, fallback.min, least, kMostOfAKind);
    return {min, wholeTuning("maximum_" + what, fallback.max, min, kMostOfAKind)};
}

void Game63TickCount::setupGame() {
    // The frame must exist before createButtons(), which measures its inner area.
    createFrame(_targetScore);
    createButtons();
    createTicksAndBugs();
    createBackground();
}

void Game63TickCount::createButtons() {
    const Obj63Button::Faces faces{sheetTexture("game63", "score_option_nuetral.png"),
                                   sheetTexture("game63", "score_option_incorrect.png"),
                                   sheetTexture("game63", "score_option_correct.png")};
    const Ref<Texture> bug = sheetTexture("bugsAll", "random");
    const Rectangle area = _frame->innerRect();
    for (int row = 0; row < kRows; ++row) {
        for (const auto align : {Obj63Button::Align::Right, Obj63Button::Align::Left}) {
            const auto button = make<Obj63Button>(0.3 * area.height, G::font1Medium, align, faces, bug);
            button->setPosition(hiddenX(*button),
                                area.top() + half(button->height()) + row * button->height());
            // The listener belongs to the button, so a Ref captured here would have the button
            // keep itself alive.
            button->addEventListener<TouchEvent>(
                TouchEvent::TOUCH, this, [this, pressed = button.get()](TouchEvent& event) {
                    if (_canTouch && event.getTouch(pressed, TouchPhase::Began))
                        buttonPressEventHandler(*pressed);
                });
            addChildAt(button, 0);
            _buttons.push_back(button);
        }
    }
}

void Game63TickCount::createTicksAndBugs() {
    // Sized for the largest turn, as lineUp() indexes the pools unchecked: by default 9 + 3 ticks
    // and 8 bugs.
    _tickAndBugHolder = add<Obj63Swarm>(_tickRange.max + _fakeRange.max, _bugRange.max);
    _tickAndBugHolder->setPosition(stageCentre());
}

void Game63TickCount::beginSequence() {
    const Obj63Swarm::Turn turn{.ticks = randomRangeInt(_tickRange.min, _tickRange.max),
                                .fakes = randomRangeInt(_fakeRange.min, _fakeRange.max),
                                .bugs = randomRangeInt(_bugRange.min, _bugRange.max),
                                .swarmSeconds = randomRangeFloat(_minimumTime, _maximumTime),
                                .flightSeconds = 1 / _itemSpeed};
    // Fakes fly out again, so only the ticks that stay make the right answer.
    _currentTickCount = turn.ticks;
    _tickAndBugHolder->flyIn(turn);
    _canTouch = true;

    generateGuesses();
    for (const auto& button : _buttons) {
        killTweensOf(button);
        button->x = hiddenX(*button);
        // The delay holds the answers off stage until the swarm has finished.
        tween(button, kSlideInSeconds).x(shownX(*button)).delay(turn.swarmSeconds);
    }
}

/// Deals out a run of numbers that holds the right one.
void Game63TickCount::generateGuesses() {
    std::vector<int> numbers(_buttons.size());
    // Reads the size afresh on each call, so the place stays in range as numbers are removed
    // below.
    const auto anyPlace = [&] { return Random::below(static_cast<int>(numbers.size())); };
    // With six buttons, a count of 7 and a least of 5, a draw of 1 gives 6 to 11, while a draw of
    // 4 gives 3, raised to 5, and so 5 to 10. The start is at most 5 below the count and never
    // above it, so the count is always in the run.
    std::iota(numbers.begin(), numbers.end(), std::max(_tickRange.min, _currentTickCount - anyPlace()));
    for (const auto& button : _buttons) {
        const auto number = numbers.begin() + anyPlace();
        button->reset();
        button->setText(std::to_string(*number));
        button->isCorrectGuess = *number == _currentTickCount;
        // Erasing makes the iterator invalid, so this follows its last use; it also keeps a number
        // from being dealt twice.
        numbers.erase(number);
    }
}

void Game63TickCount::buttonPressEventHandler(Obj63Button& pressed) {
    _canTouch = false;
    GameAudio::playSFX(pressed.isCorrectGuess ? GameAudio::correct : GameAudio::wrong);
    if (pressed.isCorrectGuess) ++_currentScore;
    for (const auto& button : _buttons) {
        // After a wrong tap two buttons light up, the pressed one and the right one; after a right
        // tap, just one.
        if (button.get() == &pressed || button->isCorrectGuess) button->reveal();
        killTweensOf(button);
        tween(button, kSlideOutSeconds).x(hiddenX(*button)).delay(kRevealSeconds).ease(Ease::quadIn);
    }
    _tickAndBugHolder->collapse(kCollapseSeconds);
    delayedCall(kCollapseSeconds, this, [this] { beginSequence(); });
    _frame->updateScore(_currentScore);
    if (hasWon()) gameComplete();
}

double Game63TickCount::hiddenX(const Obj63Button& button) const {
    // For a stage 1000 wide and a button of 200 this gives 1200 on the right and -200 on the left,
    // each one button's width outside shownX().
    return button.isOnRight() ? _stageWidth + button.width() : -button.width();
}

}  // namespace vorlax
