#pragma once

#include <map>
#include <set>

#include "pellor/orbek/game21/Game21Path.h"
#include "pellor/orbek/game22/Game22Memory.h"
#include "pellor/orbek/game41/Game41CrackTheCode.h"
#include "pellor/orbek/game43/Game43Pairs.h"
#include "pellor/orbek/game44/Game44Lights.h"
#include "tests/bots/Bot.h"

namespace vorlax {

/// Takes the next step of the path as soon as it is offered.
class Game21Bot : public BotFor<Game21Path> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

/// Waits for the cards to land, then taps the wanted ones.
class Game22Bot : public BotFor<Game22Memory> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

/// Never looks at the code: it works it out from the colours, as a player has to.
class Game41Bot : public BotFor<Game41CrackTheCode> {
public:
    using BotFor::BotFor;

private:
    void think() override;
    void learnFromVerdict();
    void fill(const Obj41Target& slot);
    void pressLock();
    /// The higher, the more there is to gain from trying that disc in that slot.
    int promise(const Obj41Symbol& disc, const Obj41Target& slot) const;
    bool isUncovered(const DisplayObject& object) const;

    using Guess = std::pair<const Obj41Target*, const Obj41Symbol*>;
    std::vector<Guess> _awaitingVerdict;
    std::set<Guess> _failed;
    std::map<const Obj41Symbol*, Obj41Symbol::State> _verdicts;
};

/// Lets the belt stop, then taps the match or the arrow.
class Game43Bot : public BotFor<Game43Pairs> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

/// Repeats each sequence as soon as the pads take touches.
class Game44Bot : public BotFor<Game44Lights> {
public:
    using BotFor::BotFor;

private:
    void think() override;
};

}  // namespace vorlax
