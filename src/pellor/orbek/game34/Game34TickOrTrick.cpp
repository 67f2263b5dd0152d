/*
 * Keeps a fixed pool of items in circulation. emit() counts frames and moves items from the pool
 * to the flight list in bursts; advanceTime() steps those in flight, and an item's DEAD event
 * sends it back through onDead(). COLLECTED events raise the score, which the platform's top
 * holds. stop() shuts off emission and lets three seconds pass before the base class stops.
 */
#include "pellor/orbek/game34/Game34TickOrTrick.h"

#include <algorithm>

#include "pellor/orbek/game34/Obj34Enemy.h"
#include "pellor/orbek/game34/Obj34TickOrTrick.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kPoolSize = 75;
constexpr int kItemsPerBug = 10;
constexpr int kItemsPerBurst = 3;
constexpr double kTrickShare = 0.4;
constexpr double kItemSize = 30;
constexpr double kVolume = 0.75;

// Design pixels, so that the items fly the same way, and as fast, on every screen.
constexpr double kReleaseY = 80;
constexpr double kPlatformLift = 33;
constexpr double kSidewaysSpeed = 5;
constexpr double kSlowestFall = 2;
constexpr double kFastestFall = 3;

constexpr double kFadeSeconds = 0.1;
constexpr double kFadeStagger = 0.05;
constexpr double kWindDownSeconds = 3;

}  // namespace

void Game34TickOrTrick::init(const GameSettings& settings) {
    AbstractGame::init(settings);
    _emissionRate = toInt32(rawTuning("emission_rate", 8));
    // Frames, on every screen alike: the items' way across the stage takes as many frames on a larger one.
    _tickCountdown = toInt32(rawTuning("tick_countdown", 100));
    _tickLife = toInt32(rawTuning("tick_life", 300));
    _targetScore = toInt32(rawTuning("target_score", 30));
    setupGame();
}

void Game34TickOrTrick::stop() {
    if (!std::exchange(_canEmit, false)) return;
    double delay = 0;
    for (const auto& item : _activeTicksAndTricks) {
        tween(item, kFadeSeconds).alpha(0).delay(delay).onComplete(item, [faded = item.get()] {
            faded->visible = false;
        });
        delay += kFadeStagger;
    }
    _portal->hide();
    // The count is taken now, not when the delay ends, so ticks collected meanwhile are
    // overwritten before the base class stops.
    delayedCall(kWindDownSeconds, this, [this, actualScore = count()] {
        _platformTop->setScore(actualScore);
        AbstractGame::stop();
    });
    announceStop();
}

void Game34TickOrTrick::advanceTime(double) {
    if (!_isStarted) return;
    // update() can end in onDead(), which erases from this list, so the loop goes by index. The
    // reference stays good because the pool then holds the item.
    for (std::size_t i = 0; i < _activeTicksAndTricks.size();) {
        I34TickOrTrick& item = *_activeTicksAndTricks[i];
        item.update();
        // One that has died has left its place to the next.
        if (item.isInFlight()) ++i;
    }
    if (_canEmit) emit();
}

Point Game34TickOrTrick::platformPoint() const {
    return {stageCentre().x, _stageHeight - kPlatformLift * _sf};
}

// The order of the calls stacks the layers: the portal goes in at 0, the items at 1 above it, the
// base at 0 beneath both, and the platform's top over them.
void Game34TickOrTrick::setupGame() {
    createFrame();
    _portal = make<Obj34Portal>();
    _portal->setPosition(stageCentre().x, _frame->innerRect().y + 20 * _sf);
    addChildAt(_portal, 0);
    createPool();
    createPlatform();
    createBackground();
}

void Game34TickOrTrick::createPool() {
    const Obj34TickOrTrick::Faces faces{.tick = sheetTexture("common", "tick.png"),
                                        .trick = sheetTexture("common", "tick_negative.png"),
                                        .cover = sheetTexture("common", "tick_dead.png")};
    const Ref<Texture> bug = sheetTexture("bugsAll", "random");
    const auto layer = make<Sprite>();
    addChildAt(layer, 1);

    for (int i = 0; i < kPoolSize; ++i) {
        // Places 0, 10 and so on up to 70 become bugs, 8 of the 75. The pool is emptied from its
        // end, so the bug at 70 is the fifth item out.
        if (i % kItemsPerBug == 0) {
            _ticksAndTricks.push_back(layer->add<Obj34Enemy>(bug));
        } else {
            _ticksAndTricks.push_back(layer->add<Obj34TickOrTrick>(faces, _tickCountdown, _tickLife));
        }
        I34TickOrTrick& item = *_ticksAndTricks.back();
        item.setTargetPosition(platformPoint());
        item.setSize(kItemSize * _sf);
        item.addEventListener(I34TickOrTrick::COLLECTED, this, [this, &item] { onCollected(item); });
        item.addEventListener(I34TickOrTrick::DEAD, this, [this, &item] { onDead(item); });
    }
}

void Game34TickOrTrick::createPlatform() {
    const Point foot{stageCentre().x, _frame->innerRect().bottom()};
    const auto base = make<Obj34PlatformBase>();
    base->scaleToHeight(_stageHeight);
    base->setPosition(foot);
    addChildAt(base, 0);
    _platformTop = add<Obj34PlatformTop>();
    _platformTop->setPosition(foot);
}

void Game34TickOrTrick::emit() {
    // The count starts at 0 and is compared before it is raised, so a rate of 8 gives a burst on
    // every ninth frame.
    if (_emitionCount++ != _emissionRate) return;
    _emitionCount = 0;
    for (int i = 0; i < kItemsPerBurst; ++i) releaseItem();
}

void Game34TickOrTrick::releaseItem() {
    // With the whole pool in flight, a burst comes out short or empty.
    if (_ticksAndTricks.empty()) return;
    const Ref<I34TickOrTrick> item = _ticksAndTricks.back();
    _ticksAndTricks.pop_back();
    const Point velocity =
        Point{getRandom(kSidewaysSpeed, -kSidewaysSpeed), getRandom(kSlowestFall, kFastestFall)} * _sf;
    item->setIsTick(Random::next() > kTrickShare);
    item->setPosition(stageCentre().x, kReleaseY * _sf);
    item->release(velocity);
    _activeTicksAndTricks.push_back(item);
}

void Game34TickOrTrick::onCollected(const I34TickOrTrick& item) {
    GameAudio::playSFX(item.isTick() ? GameAudio::correct : GameAudio::wrong, kVolume);
    if (!item.isTick()) return;
    _platformTop->setScore(count() + 1);
    if (_wonForArcadeScore) return;
    // Latches at the first win: with a target of 30, ticks 1 to 29 set the score to 0, the 30th
    // takes the frame's score, and later ones leave it alone.
    _wonForArcadeScore = hasWon();
    _score = _wonForArcadeScore ? _frame->score() : 0;
}

void Game34TickOrTrick::onDead(const I34TickOrTrick& item) {
    const auto place = std::ranges::find(_activeTicksAndTricks, &item, &Ref<I34TickOrTrick>::get);
    // Goes to the pool before it is erased, so that the item is held throughout. It must be in the
    // flight list, since `place` is used unchecked.
    _ticksAndTricks.push_back(*place);
    _activeTicksAndTricks.erase(place);
}

}  // namespace vorlax
