/*
 * Plays one sum puzzle after another. setupPuzzle() deals numbers to the balls and answers to the
 * pockets; each tap goes through gather(), which collects the balls in ascending order or scatters
 * them. Once all are in, advanceTime() moves the group after the finger through moveGroup(), which
 * ends in dropRight() or dropWrong() near a pocket. Both send the balls back through scatter(), so
 * that _selectedBalls, _moveMode, the container and the held finger are reset together.
 */
#include "pellor/orbek/game33/Game33MathBalls.h"

#include <algorithm>
#include <numeric>

#include "pellor/math/PLRMath.h"
#include "pellor/orbek/core/Presses.h"
#include "platform/scene/Filters.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

/// Two columns and three rows about the middle of the stage.
constexpr Point kSlots[] = {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
constexpr int kMostBalls = std::size(kSlots);
/// In pixels, on any stage.
constexpr double kSlotDrop = 15;
/// Balls grow with their numbers, and must still fit in the frame.
constexpr int kWidestFirstSpan = 100;

constexpr int kSmallestDecoy = 4;
constexpr int kNearestDecoy = 4;
constexpr int kDecoyDistances = 10;

/// The share of the way to the finger that the group covers each frame.
constexpr double kPull = 0.8;
constexpr double kPocketInset = 20;
constexpr double kDropRadius = 50;

constexpr double kReleaseDelay = 0.5;
constexpr double kReturnSeconds = 0.5;
constexpr double kNextPuzzleDelay = 1;

int randomDecoy(int target) {
    const int distance = kNearestDecoy + Random::below(kDecoyDistances);
    // Low results are raised to 4: a target of 10 less a distance of 8 gives 2, which becomes 4.
    return std::max(target + randomSign() * distance, kSmallestDecoy);
}

}  // namespace

void Game33MathBalls::init(const GameSettings& settings) {
    AbstractPhysGame::init(settings);
    _numBalls = wholeTuning("num_balls", 4, 1, kMostBalls);
    _targetToSolve = wholeTuning("target_to_solve", 4, 1, 10);
    _numberMin = wholeTuning("number_min", 5, -1000, 1000);
    // The gap must hold a different number for each ball, or dealNumbers() would read past its
    // list. The defaults 5 and 10 give the numbers 1 to 5 for four balls.
    _numberMax = wholeTuning("number_max", 10, _numberMin + _numBalls, _numberMin + kWidestFirstSpan);
    setupGame();
}

void Game33MathBalls::start() {
    AbstractPhysGame::start();
    // The handlers keep references into _balls, so that vector must not grow or be reordered from
    // here on.
    for (const auto& ball : _balls) onPress(ball, this, [this, &ball] { gather(ball); });
}

void Game33MathBalls::advanceTime(double seconds) {
    AbstractPhysGame::advanceTime(seconds);
    if (_isStarted && _moveMode && !_isComplete) moveGroup();
}

void Game33MathBalls::setupGame() {
    createFrame(_targetToSolve, Walls::Solid);
    removeDrag();
    createPockets();
    createBalls();
    _ballContainer = add<Sprite>();
    _ballContainer->addEventListener(TouchEvent::TOUCH, this, &Game33MathBalls::onGroupTouched);
    setupPuzzle();
    createBackground();
}

void Game33MathBalls::createPockets() {
    const Rectangle area = _frame->innerRect().inflated(-kPocketInset * _sf, -kPocketInset * _sf);
    const Point middle = stageCentre();
    const std::pair<Obj33Pocket::Corner, Point> places[] = {{Obj33Pocket::TOP, {middle.x, area.y}},
                                                            {Obj33Pocket::RIGHT, {area.right(), middle.y}},
                                                            {Obj33Pocket::BOTTOM, {middle.x, area.bottom()}},
                                                            {Obj33Pocket::LEFT, {area.x, middle.y}}};
    for (const auto& [corner, centre] : places) {
        _pockets.push_back(make<Obj33Pocket>(sheetTexture("game33", "corner_idle.png"),
                                             sheetTexture("game33", "corner_active.png"), centre, corner));
        addChildAt(_pockets.back(), 0);
    }
    // The right answer goes to the first pocket in the list, so without this the first puzzle's
    // would always be at the top.
    shuffle(_pockets);
}

void Game33MathBalls::createBalls() {
    for (int i = 0; i < _numBalls; ++i) {
        _balls.push_back(add<Obj33CountingBall>(sheetTexture("game33", "numberball_idle.png"),
                                                sheetTexture("game33", "numberball_active.png")));
        _balls.back()->setPos(stageCentre());
        _balls.back()->setPosition(stageCentre());
    }
}

void Game33MathBalls::setupPuzzle() {
    // The host may have stopped the game during the pause between two puzzles.
    setTouchable(_isRunning);
    // Both bounds build on the last puzzle's, so the gap grows faster and faster: 5, 10, 20, then
    // 35 with the defaults.
    _numberMin += 5 * _numSolved;
    _numberMax += 10 * _numSolved;
    dealNumbers();
    dealAnswers();
    delayedCall(kReleaseDelay, this, [this] {
        for (const auto& ball : _balls) ball->release();
    });
}

void Game33MathBalls::dealNumbers() {
    std::vector<int> numbers(_numberMax - _numberMin);
    std::iota(numbers.begin(), numbers.end(), 1);
    shuffle(numbers);
    _targetNum = 0;
    for (int i = 0; i < _numBalls; ++i) {
        _balls[i]->setVal(numbers[i]);
        _balls[i]->visible = true;
        _targetNum += numbers[i];
    }
}

void Game33MathBalls::dealAnswers() {
    std::vector answers{_targetNum};
    // The target is in the list from the start, so a decoy that equals it or an earlier decoy is
    // drawn again.
    while (answers.size() < _pockets.size()) {
        const int decoy = randomDecoy(_targetNum);
        if (std::ranges::count(answers, decoy) == 0) answers.push_back(decoy);
    }
    // A pocket takes its answer by its place in the list, which is shuffled afresh for every deal.
    for (std::size_t i = 0; i < answers.size(); ++i) _pockets[i]->setVal(answers[i]);
    shuffle(_pockets);
}

void Game33MathBalls::gather(const Ref<Obj33CountingBall>& ball) {
    if (!ball->active()) return;
    GameAudio::playSFX(GameAudio::select);
    // Read before the ball joins the list, so the count is the index of its own slot. A first ball
    // 100 wide ends 50 left of the middle and 85 above it.
    const Point slot = kSlots[_selectedBalls.size()] * ball->diameter();
    _selectedBalls.push_back(ball);
    _ballContainer->addChild(ball);
    ball->setActive(false);
    ball->glideTo(stageCentre() + Point{slot.x / 2, slot.y + kSlotDrop}, [this] {
        if (!areAllGathered()) return;
        for (const auto& gathered : _balls) gathered->filter = BlurFilter::createGlow();
    });

    // Only the order so far is checked: 3 then 7 passes though 5 was skipped, and the later tap on
    // 5 scatters all three.
    if (std::ranges::is_sorted(_selectedBalls, {}, [](const auto& selected) { return selected->val(); })) {
        _moveMode = areAllGathered();
    } else {
        scatter();
    }
}

void Game33MathBalls::scatter() {
    _ballContainer->setPosition(0, 0);
    for (const auto& ball : std::exchange(_selectedBalls, {})) {
        ball->filter = nullptr;
        // Must come before release(), which ignores a ball that is not active.
        ball->setActive(true);
        ball->release();
        addChild(ball);
    }
    _moveMode = false;
    // The finger's end goes to its ball, which has just left the group.
    _heldTouch.reset();
    _dragTarget = stageCentre();
}

void Game33MathBalls::onGroupTouched(TouchEvent& event) {
    const Touch* touch = event.getTouch(_ballContainer);
    if (!touch || !areAllGathered()) return;
    if (touch->phase == TouchPhase::Began && !_heldTouch) _heldTouch = touch->id;
    // An empty _heldTouch equals no id, so only the finger whose start was taken above can move
    // the group.
    if (touch->id != _heldTouch) return;
    _dragTarget = Point(toInt32(touch->global.x), toInt32(touch->global.y));
    if (touch->phase == TouchPhase::Ended) _heldTouch.reset();
}

void Game33MathBalls::moveGroup() {
    // Covers most of what is left each frame: 100 pixels to go give steps of 80, 16 and 3.2.
    const Point step = (_dragTarget - stageCentre() - _ballContainer->position()) * kPull;
    _ballContainer->setPosition(_ballContainer->position() + step);
    // The container carries only the pictures, so the bodies are given the same step.
    for (const auto& ball : _balls) ball->setPos(ball->body()->position + step);

    const Point group = stageCentre() + _ballContainer->position();
    for (const auto& pocket : _pockets) {
        if (toInt32(PLRMath::distance(pocket->position(), group)) >= kDropRadius * _sf) continue;
        // The loop must end here: either drop puts the container back to 0, and `group` no longer
        // holds.
        return pocket->val() == _targetNum ? dropRight(*pocket) : dropWrong();
    }
}

void Game33MathBalls::dropRight(Obj33Pocket& pocket) {
    GameAudio::playSFX(GameAudio::correct);
    setTouchable(false);
    pocket.showGlowPocket();
    returnBallsToMiddle();
    for (const auto& ball : _balls) {
        ball->visible = false;
        // scatter() has just set the balls drifting, and they must wait in the middle until
        // setupPuzzle() has them released.
        ball->body()->velocity = {};
    }
    _frame->updateScore(++_numSolved);
    if (hasWon()) return gameComplete();
    delayedCall(kNextPuzzleDelay, this, [this] { setupPuzzle(); });
}

void Game33MathBalls::dropWrong() {
    GameAudio::playSFX(GameAudio::wrong);
    returnBallsToMiddle();
}

void Game33MathBalls::returnBallsToMiddle() {
    scatter();
    for (int i = 0; i < _numBalls; ++i) {
        const Ref<Body>& body = _balls[i]->body();
        // Places go by a ball's index in _balls, not by the order of tapping. A ball tapped on its
        // way there loses this tween in setActive().
        const Point home = stageCentre() + kSlots[i] * (_balls[i]->diameter() / 2);
        tween(body, kReturnSeconds).to(body->position.x, home.x).to(body->position.y, home.y);
    }
}

}  // namespace vorlax
