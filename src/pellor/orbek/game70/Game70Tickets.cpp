/*
 * Runs a shell game with three tickets, one of which wins. Each try passes through a countdown, a
 * look at the faces, a chain of random swaps and a timed guess, every stage starting the next by a
 * delayed call, timeline or tween. A touched ticket and the frame's timer both end in endGuess,
 * which settles the episode's score and then brings up the banner. After the banner a win
 * completes the game, and a loss with tries left begins again.
 */
#include "pellor/orbek/game70/Game70Tickets.h"

#include "components/Layout.h"
#include "components/WinLoseAnim.h"
#include "managers/EpisodeManager.h"
#include "managers/GameManager.h"
#include "managers/SyncGameManager.h"
#include "pellor/utils/PLRArrayUtils.h"
#include "platform/tween/Timeline.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kTickets = 3;
constexpr int kEndsEpisode = 1;
constexpr Color kTextColor = 0xFFE87B;
/// Stage pixels, the same on every screen.
constexpr double kSwapArc = 70;
constexpr double kBannerDelay = 1.5;
constexpr double kFinishDelay = 8;

}  // namespace

void Game70Tickets::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _triesLeft = wholeTuning("tries", 1, 1, 10);
    _maxShuffles = wholeTuning("max_shuffles", 20, 0, 200);
    _shuffleSpeed = tuning("shuffle_speed", 0.275, 0, 5);
    // It must be known before setupGame, which hands it to the frame's timer.
    _timeToGuess = wholeTuning("time_to_guess", 10, 1, 60);
    setupGame();
}

void Game70Tickets::start() {
    beginTry();
}

void Game70Tickets::setupGame() {
    const Ref<WorldDO> theatre = GameManager::getWorld(SyncGameManager::kFinalLevel);
    _frame = add<Frame>(theatre ? theatre : _worldDO, _stageWidth, _stageHeight,
                        Frame::Options{.timer = _timeToGuess});
    // Running out of time counts as a wrong guess.
    _frame->addEventListener(Event::COMPLETE, this, [this] { endGuess(false); });

    const Ref<Texture> base = sheetTexture("game7", "TickBase.png");
    const Ref<Texture> win = sheetTexture("game7", "TickWin.png");
    const Ref<Texture> lose = sheetTexture("game7", "TickLose.png");
    const Rectangle area = _frame->innerRect();
    const double slotWidth = area.width / kTickets;
    const int winningSlot = Random::below(kTickets);
    for (int slot = 0; slot < kTickets; ++slot) {
        const bool isWinner = slot == winningSlot;
        const auto& ticket = _tickets.emplace_back(
            add<Obj70Tick>(base, isWinner ? win : lose, isWinner, slotWidth, area.height));
        // Tickets are placed by their centres: in an area 900 wide starting at 0, slot 1 gives 300
        // + 150 = 450.
        ticket->x = area.x + slot * slotWidth + half(slotWidth);
        putBelowStage(*ticket);
        // The result is bound to the ticket, not to its slot, so the swaps need no bookkeeping.
        ticket->addEventListener(Obj70Tick::TICK_SELECTED, this, [this, isWinner] { endGuess(isWinner); });
    }
}

void Game70Tickets::beginTry() {
    _frame->reset();
    createCountdown();
    _title->text = concat("The Final Level\n", SyncGameManager::finalDelay);
    // With a `finalDelay` of 3 the title shows 3, 2, 1 and GO! a second apart, and the tickets
    // come a second after GO!, 4 seconds from here.
    delayedCall(1, this, [this] { countDown(SyncGameManager::finalDelay - 1); });
}

void Game70Tickets::createCountdown() {
    const Rectangle area = _frame->innerRect();
    const double left = centred(_stageWidth, area.width);
    const double titleBottom = half(_stageHeight) + 20 * _sf;
    const double titleHeight = half(area.height);
    // The shell's texts count in its own scale factor, which a large screen of the design density keeps at 1.
    const double points = _sf / G::scaleFactor;
    _title = textField(
        "", {.size = 50 * points, .color = kTextColor, .vAlign = VAlign::Bottom, .shrinkToFit = true},
        {left, titleBottom - titleHeight, area.width, titleHeight});
    _subTitle = textField("You will start with the third gamer, stand by",
                          {.size = 25 * points, .color = kTextColor, .shrinkToFit = true},
                          {left, titleBottom + 25 * _sf, area.width, 30 * _sf});
    _frame->addChild(_title);
    _frame->addChild(_subTitle);
}

void Game70Tickets::countDown(int count) {
    _title->text = concat("The Final Level\n", count > 0 ? concat(count) : "GO!");
    delayedCall(1, this, [this, count] { count > 0 ? countDown(count - 1) : showTickets(); });
}

void Game70Tickets::showTickets() {
    disposeAndClear(_title);
    disposeAndClear(_subTitle);
    for (int i = 0; i < kTickets; ++i) {
        // The last guess shrank the backs to nothing, so a further try has to restore them.
        _tickets[i]->reset();
        putBelowStage(*_tickets[i]);
        // The last ticket starts after 0.5 seconds and arrives at 1.5, before the faces turn up at
        // 2.
        tween(_tickets[i], 1).y(half(_stageHeight)).delay(0.25 * i);
    }
    const auto turnAll = [this](void (Obj70Tick::*turn)()) {
        return [this, turn] {
            for (const auto& ticket : _tickets) (*ticket.*turn)();
        };
    };
    // The times count from the start of the timeline. Turning the backs up at 6 takes 0.6 + 1
    // seconds, so it is over at 7.6, before the first swap at 8 can give the winner away.
    Timeline::create(this)
        ->call(2, turnAll(&Obj70Tick::showWinLose))
        .call(6, [] { GameAudio::playSFX(GameAudio::reveal_ticket_bugs); })
        .call(6, turnAll(&Obj70Tick::showTickBase))
        .call(7.5, [] { GameAudio::playSFX(GameAudio::balls_juggle, 0.5); })
        .call(8, [this] { shuffle(_maxShuffles); });
}

// Makes exactly `swapsLeft` swaps, each started by the end of the one before; 0 goes straight to
// the guess. With the defaults, 20 swaps of 0.275 seconds take 5.5 seconds.
void Game70Tickets::shuffle(int swapsLeft) {
    if (swapsLeft == 0) return beginGuess();
    const std::vector<int> order = PLRArrayUtils::createRandomArray(kTickets);
    const Ref<Obj70Tick>& over = _tickets[order[0]];
    const Ref<Obj70Tick>& under = _tickets[order[1]];
    // All places are read while both tickets stand still. Starting a swap during another would
    // pick up places between the slots, and the tickets would no longer line up.
    const Point middle = (over->position() + under->position()) / 2;
    tween(over, _shuffleSpeed)
        .through({middle - Point{0, kSwapArc}, under->position()})
        .ease(Ease::quadInOut);
    // Both tweens last equally long, so the end of this one stands for both.
    tween(under, _shuffleSpeed)
        .through({middle + Point{0, kSwapArc}, over->position()})
        .ease(Ease::quadInOut)
        .onComplete(this, [this, swapsLeft] { shuffle(swapsLeft - 1); });
}

void Game70Tickets::beginGuess() {
    // Until this is set endGuess ignores every call, so touches during the shuffle do nothing.
    _isGuessing = true;
    setTouchable(true);
    _frame->startTimer();
}

void Game70Tickets::endGuess(bool isRight) {
    // Two fingers can land on two tickets in the same frame.
    if (!std::exchange(_isGuessing, false)) return;
    _frame->stopTimer();
    setTouchable(false);
    if (isRight) {
        _isTicketWon = true;
        SyncGameManager::updateScore();
        ++SyncGameManager::bonusTicks;
    } else if (EpisodeDO* episode = SyncGameManager::episode) {
        // The ticks are cleared first, so that the score is updated from an episode that has lost
        // them.
        episode->ticks = 0;
        EpisodeManager::updateScore(*episode, false);
    }
    for (const auto& ticket : _tickets) ticket->showWinLose();
    delayedCall(kBannerDelay, this, [this] { showBanner(); });
    // With tries left, the banner's end starts the next one. Otherwise the call below closes the
    // game at 8 seconds, after a banner that is gone at 1.5 + 3 + 2.5 = 7.
    if (--_triesLeft > 0) return;
    delayedCall(kFinishDelay, this, [this] {
        _frame->reset();
        gameComplete(kEndsEpisode);
    });
}

void Game70Tickets::showBanner() {
    WinLoseAnim* banner = add<WinLoseAnim>(_isTicketWon).get();
    tween(banner, 2.5).alpha(0).delay(3).onComplete(this, [this, banner] {
        banner->dispose();
        // A win ends the game even when tries are left.
        if (_isTicketWon) return gameComplete(kEndsEpisode);
        if (_triesLeft > 0) beginTry();
    });
}

void Game70Tickets::putBelowStage(Obj70Tick& ticket) const {
    // The ticket is placed by its centre, so half its height more hides it completely.
    ticket.y = _stageHeight + half(ticket.height());
}

}  // namespace vorlax
