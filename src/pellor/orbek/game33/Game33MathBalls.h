#pragma once

#include <optional>

#include "pellor/orbek/core/AbstractPhysGame.h"
#include "pellor/orbek/game33/Obj33CountingBall.h"
#include "pellor/orbek/game33/Obj33Pocket.h"
#include "pellor/utils/PLRArrayUtils.h"

namespace vorlax {

/// Tap the balls from the smallest number to the largest, then drag them to the pocket that shows their sum.
class Game33MathBalls : public AbstractPhysGame {
public:
    using Balls = std::vector<Ref<Obj33CountingBall>>;

    Game33MathBalls(Ref<WorldDO> world, int duration)
        : AbstractPhysGame("game33", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void advanceTime(double seconds) override;
    bool hasWon() override { return _numSolved >= _targetToSolve; }

    /// In place, every order as likely as any other.
    template <class T>
    static void shuffle(std::vector<T>& list) {
        PLRArrayUtils::shuffleVector(list);
    }

    const Balls& balls() const { return _balls; }
    const std::vector<Ref<Obj33Pocket>>& pockets() const { return _pockets; }
    int targetNum() const { return _targetNum; }
    int numSolved() const { return _numSolved; }

private:
    void setupGame() override;
    void createPockets();
    void createBalls();

    void setupPuzzle();
    void dealNumbers();
    void dealAnswers();

    void gather(const Ref<Obj33CountingBall>& ball);
    void scatter();
    bool areAllGathered() const { return _selectedBalls.size() == _balls.size(); }

    void onGroupTouched(TouchEvent& event);
    void moveGroup();
    void dropRight(Obj33Pocket& pocket);
    void dropWrong();
    void returnBallsToMiddle();

    int _numBalls = 0;
    int _targetToSolve = 0;
    /// Numbers run from 1 to the difference of these two, which widens with every puzzle.
    int _numberMin = 0;
    int _numberMax = 0;

    Balls _balls;
    /// In the order in which they were tapped.
    Balls _selectedBalls;
    std::vector<Ref<Obj33Pocket>> _pockets;
    /// Holds the gathered balls; its position is the group's offset from the middle of the stage.
    Ref<Sprite> _ballContainer;

    int _targetNum = 0;
    int _numSolved = 0;
    /// All balls are gathered in order, and the group follows `_dragTarget`.
    bool _moveMode = false;
    std::optional<int> _heldTouch;
    Point _dragTarget = stageCentre();
};

}  // namespace vorlax
