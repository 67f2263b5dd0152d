/*
 * Declares the code-breaking game, which owns the discs, the slots and the lock. Its accessors
 * give a read-only view of the lists and the lock, while the state changes through drops, presses
 * and the frame step.
 */
#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game41/Obj41Lock.h"
#include "pellor/orbek/game41/Obj41Symbol.h"

namespace vorlax {

/// Drag drifting discs into the slots and press the lock, until every slot holds the disc of the hidden code.
class Game41CrackTheCode : public AbstractGame {
public:
    Game41CrackTheCode(Ref<WorldDO> world, int duration)
        : AbstractGame("game41", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void stop() override;
    void advanceTime(double seconds) override;
    // Meaningful once init() has set the number of slots; until then both counts are 0 and this is
    // true.
    bool hasWon() override { return _correctAmount == _numTargets; }

    /// By their numbers.
    const std::vector<Ref<Obj41Symbol>>& discs() const { return _ballVector; }
    const std::vector<Ref<Obj41Target>>& slots() const { return _targetVector; }
    // Needs init() to have run, as the lock is created there.
    const Obj41Lock& lock() const { return *_lockBtn; }

private:
    void setupGame() override;
    void createLock();
    void createDiscs();
    Point randomCornerPlace() const;
    void floatDisc(int index);
    void onDiscDropped(Obj41Symbol& disc);
    void onLockPressed();
    void judge(Obj41Target& slot);
    void onCracked();
    void showCode();
    bool areSlotsFull() const;
    bool isInCode(const Obj41Symbol& disc) const;

    int _numTargets = 0;
    int _numSymbols = 0;
    // Grows by one when a slot is solved and does not shrink, because a solved slot is no longer
    // judged.
    int _correctAmount = 0;
    // The index equals the disc's num.
    std::vector<Ref<Obj41Symbol>> _ballVector;
    // A slot's ballRef points at a disc of the list above without owning it.
    std::vector<Ref<Obj41Target>> _targetVector;
    Ref<Obj41Lock> _lockBtn;
};

}  // namespace vorlax
