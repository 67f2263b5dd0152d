#pragma once

#include <deque>

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game44/Obj44Disc.h"
#include "pellor/orbek/game44/Obj44TapButton.h"
#include "platform/runtime/Timer.h"

namespace vorlax {

/// Repeat ever longer and faster sequences of lights, until every wedge of the disc is lit.
class Game44Lights : public AbstractGame {
public:
    Game44Lights(Ref<WorldDO> world, int duration) : AbstractGame("game44", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;
    void stop() override;
    bool hasWon() override { return _currentStage >= _targetScore; }

    /// By their ids.
    const std::vector<Ref<Obj44TapButton>>& pads() const { return _theBtns; }
    /// The ids of the pads that are still to be tapped.
    const std::deque<int>& currentSequence() const { return _currentSequence; }

private:
    void setupGame() override;
    void createDisc();
    void createPads();
    void createWedges();
    void playNewSequence();
    void onPadTapped(Obj44TapButton& pad);
    void endAttempt(bool isWon);

    int _targetScore = 0;
    int _sequenceStartingLength = 0;
    int _sequenceLengthIncrease = 0;
    double _clickDelay = 0;
    /// The sequences repeated so far, and so the wedges lit.
    int _currentStage = 0;
    std::deque<int> _currentSequence;
    Ref<Timer> _sequenceTimer;
    Ref<Obj44Disc> _disc;
    std::vector<Ref<Obj44TapButton>> _theBtns;
    std::vector<Ref<Obj44Light>> _lights;
};

}  // namespace vorlax
