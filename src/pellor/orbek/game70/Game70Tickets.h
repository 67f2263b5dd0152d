#pragma once

#include "pellor/orbek/core/AbstractGame.h"
#include "pellor/orbek/game70/Obj70Tick.h"
#include "platform/scene/TextField.h"

namespace vorlax {

/// The final level: follow the winning ticket through the shuffle to keep the episode's Zudoruzes.
///
/// It needs an episode under way. It banks or forfeits that episode itself, so `hasWon` stays false;
/// `hasPlayerWon` tells the ticket.
class Game70Tickets : public AbstractGame {
public:
    Game70Tickets(Ref<WorldDO> world, int duration) : AbstractGame("game70", std::move(world), 1, duration) {}

    void init(const GameSettings& settings) override;
    void start() override;

    const std::vector<Ref<Obj70Tick>>& tickets() const { return _tickets; }
    bool hasPlayerWon() override { return _isTicketWon; }

private:
    void setupGame() override;
    void beginTry();
    void createCountdown();
    void countDown(int count);
    void showTickets();
    void shuffle(int swapsLeft);
    void beginGuess();
    void endGuess(bool isRight);
    void showBanner();
    void putBelowStage(Obj70Tick& ticket) const;

    int _triesLeft = 1;
    int _maxShuffles = 0;
    double _shuffleSpeed = 0;
    int _timeToGuess = 0;
    bool _isGuessing = false;
    bool _isTicketWon = false;
    std::vector<Ref<Obj70Tick>> _tickets;
    Ref<TextField> _title;
    Ref<TextField> _subTitle;
};

}  // namespace vorlax
