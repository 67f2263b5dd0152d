#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game63/Obj63Button.h"
#include "pellor/orbek/game63/Obj63Swarm.h"

namespace vorlax {

/// Count the ticks that fly into the pile and stay there, then tap their number.
class Game63TickCount : public AbstractGame {
public:
    Game63TickCount(Ref<WorldDO> world, int duration)
        : AbstractGame("game63", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    bool hasWon() override { return _currentScore >= _targetScore; }

    const std::vector<Ref<Obj63Button>>& buttons() const { return _buttons; }
    /// Whether this turn has yet to be answered.
    bool canTouch() const { return _canTouch; }
    /// Where the button's origin lies once it has slid in.
    double shownX(const Obj63Button& button) const { return button.isOnRight() ? _stageWidth : 0; }

private:
    struct Range {
        int min = 0;
        int max = 0;
    };

    Range rangeTuning(const std::string& what, Range fallback, int least) const;
    void setupGame() override;
    void createButtons();
    void createTicksAndBugs();
    void beginSequence();
    void generateGuesses();
    void buttonPressEventHandler(Obj63Button& pressed);
    double hiddenX(const Obj63Button& button) const;

    int _targetScore = 0;
    Range _tickRange;
    Range _fakeRange;
    Range _bugRange;
    double _minimumTime = 0;
    double _maximumTime = 0;
    double _itemSpeed = 1;

    int _currentScore = 0;
    int _currentTickCount = 0;
    bool _canTouch = false;
    Ref<Obj63Swarm> _tickAndBugHolder;
    std::vector<Ref<Obj63Button>> _buttons;
};

}  // namespace vorlax
