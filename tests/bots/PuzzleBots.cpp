/*
 * Each bot reads its game's state on a turn and answers with at most one tap or drag. Only
 * Game41Bot carries knowledge between turns: it fills the slots, presses the lock, and later notes
 * which discs have left their slots, which steers its next choices.
 */
#include "tests/bots/PuzzleBots.h"

#include <algorithm>

namespace vorlax {

void Game21Bot::think() {
    const Obj21Grid& grid = game.grid();
    if (game.hasWon() || grid.stepsTaken() == grid.moveAmount()) return;
    // With no steps taken this is entry 1 of the path; the return above keeps the index from
    // passing moveAmount().
    Obj21Tile* next = grid.path()[grid.stepsTaken() + 1];
    if (next->touchable) tap(next);
}

void Game22Bot::think() {
    const auto wanted = std::ranges::find_if(
        game.cards(), [](const auto& card) { return card->isCorrect() && !card->isCollected(); });
    if (wanted != game.cards().end() && !(*wanted)->isPreview() && !isTweening(*wanted)) tap(*wanted);
}

void Game41Bot::think() {
    if (game.hasWon()) return;
    learnFromVerdict();
    const auto empty = std::ranges::find_if(game.slots(), [](const auto& slot) { return !slot->ballRef; });
    empty == game.slots().end() ? pressLock() : fill(**empty);
}

void Game41Bot::learnFromVerdict() {
    for (const auto& [slot, disc] : std::exchange(_awaitingVerdict, {})) {
        // A disc still in its slot teaches nothing new; the exchange has emptied the list, so each
        // guess is judged once.
        if (slot->ballRef == disc) continue;
        _verdicts[disc] = disc->state();
        _failed.emplace(slot, disc);
    }
}

void Game41Bot::fill(const Obj41Target& slot) {
    Obj41Symbol* best = nullptr;
    for (const auto& disc : game.discs()) {
        if (disc->ballStatus != Obj41PhysBall::BALL_FLOATING || !isUncovered(*disc)) continue;
        if (!best || promise(*disc, slot) > promise(*best, slot)) best = disc.get();
    }
    if (!best) return;
    down(following(best));
    slide(fixed(slot.position()), 0.4);
    up();
}

void Game41Bot::pressLock() {
    if (!isUncovered(game.lock())) return;
    for (const auto& slot : game.slots()) _awaitingVerdict.emplace_back(slot.get(), slot->ballRef);
    tap(game.lock().position());
}

// A disc that came back with a state other than incorrect scores 0 for the slot it failed in and 3
// for the others. An untried disc scores 2, so it goes before one known to be incorrect, at 1.
int Game41Bot::promise(const Obj41Symbol& disc, const Obj41Target& slot) const {
    const auto verdict = _verdicts.find(&disc);
    if (verdict == _verdicts.end()) return 2;
    if (verdict->second == Obj41Symbol::STATE_INCORRECT) return 1;
    return _failed.contains({&slot, &disc}) ? 0 : 3;
}

bool Game41Bot::isUncovered(const DisplayObject& object) const {
    const DisplayObject* hit = game.displayStaring()->hitTest(object.position(), true);
    // Only a hit on a direct child of the object counts; no hit means covered.
    return hit && hit->parent() == &object;
}

void Game43Bot::think() {
    if (game.hasWon() || game.conveyor().isAnimating()) return;
    for (const auto& card : game.grid().cards()) {
        if (card->touchable && card->id() == game.conveyor().currentID()) return tap(card);
    }
    tap(game.skipBtn());
}

void Game44Bot::think() {
    if (game.touchable()) tap(game.pads()[game.currentSequence().front()]);
}

}  // namespace vorlax
