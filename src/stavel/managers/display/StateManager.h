#pragma once

#include "stavel/core/Manager.h"
#include "stavel/core/State.h"
#include "stavel/managers/display/StateMachine.h"
#include "stavel/transitions/TransitionType.h"

namespace vorlax {

/// A start-up state's class as a value: `StateClass::of<LoadingState>()`.
using StateClass = StateClassOf<State>;

/// Keeps exactly one start-up state on the window's own display list.
class StateManager : public Manager<StateManager> {
public:
    using Manager::Manager;

    /// Registers the states. Only the first call does anything.
    static void init(Sprite& stage, const std::vector<StateClass>& states);

    /// Purges the current state and adds a fresh one, which gets ready on the next frame.
    /// Throws, and keeps the current state, when the class is not registered.
    static void setState(const StateClass& state);
    template <class T>
    static void setState() {
        setState(StateClass::of<T>());
    }

    /// A switch that goes through snapshots of the two states, animated by a transition of the given class.
    static void stateTransition(const StateClass& state, TransitionClass transition);

    /// None before the first switch.
    static State* currentState();
    static void purge();

private:
    StateMachine<State> _machine{"StateManager"};
};

}  // namespace vorlax
