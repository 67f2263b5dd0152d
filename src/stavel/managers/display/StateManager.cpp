/*
 * Switches the start-up state, either directly or behind two snapshots that a transition animates.
 * For a transition the stage holds, from bottom to top, the new state, the picture of the old one
 * and the picture of the new one. The real state stays invisible and untouchable until the
 * transition stops, and then the pictures are disposed.
 */
#include "stavel/managers/display/StateManager.h"

#include "platform/runtime/Runtime.h"
#include "stavel/transitions/TransitionManager.h"

namespace vorlax {

void StateManager::init(Sprite& stage, const std::vector<StateClass>& states) {
    if (create()) self()._machine.init(stage, states);
}

void StateManager::setState(const StateClass& state) {
    self()._machine.change(state);
}

void StateManager::stateTransition(const StateClass& state, TransitionClass transition) {
    StateMachine<State>& machine = self()._machine;
    // Looked up first, so an unregistered class throws before any snapshot is on the stage.
    const StateClass& next = machine.registered(state);
    if (!machine.current()) return machine.change(next);

    const auto coverWithSnapshot = [&machine] {
        Layer& layer = Runtime::current().displayList();
        Ref<Image> snapshot = TransitionManager::bitmapDisplayObject(layer, *machine.current());
        machine.stage().addChild(snapshot);
        return snapshot;
    };
    const Ref<Image> from = coverWithSnapshot();
    // The 1 keeps the snapshot on top: once the old state is gone the stage holds only `from`, so
    // the new state goes in at index 1 - 1 = 0.
    machine.change(next, 1);
    const Ref<Image> to = coverWithSnapshot();

    State* arriving = machine.current();
    arriving->touchable = false;
    arriving->alpha = 0;
    // The captured references keep the state and both pictures alive until this has run.
    const auto reveal = [arriving = Ref<State>(arriving), from, to] {
        arriving->touchable = true;
        arriving->alpha = 1;
        to->dispose();
        from->dispose();
    };
    const Ref<TransitionType> running = TransitionManager::transition(from, to, transition);
    // A transition may stop inside its own `start`.
    if (running->hasStopped()) return reveal();
    running->once(Event::COMPLETE, &self(), reveal);
}

State* StateManager::currentState() {
    return getInstance() ? self()._machine.current() : nullptr;
}

void StateManager::purge() {
    self()._machine.purge();
}

}  // namespace vorlax
