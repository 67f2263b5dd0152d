/*
 * Shows one world card at a time between two arrows, and turns drags, taps and arrow presses into
 * a change of world or a visit to the one shown. The constructor lays everything out off stage or
 * hidden, `onReady` schedules `animIn`, and from then on each touch goes through `follow`, which
 * the card and both arrows share. `_cardRests` and `_grip` together decide whether a touch counts:
 * the first is false during every slide, the second ties the carousel to one finger.
 * `beginLeaving` ends it all, after which `follow` and `animIn` do nothing.
 */
#include "gpuStates/arcade/Arcade_WorldCarousel.h"

#include <algorithm>

#include "G.h"
#include "components/BackgroundFader.h"
#include "components/CarouselArrow.h"
#include "components/WorldCarouselHolder.h"
#include "gpuStates/achievements/AchievementsBar.h"
#include "gpuStates/arcade/ArcadeRules.h"
#include "managers/GameManager.h"
#include "managers/GpuLayerManager.h"
#include "managers/OrbekManager.h"
#include "managers/VorlaxisManager.h"
#include "res/GameAudio.h"

namespace vorlax {
namespace {

constexpr int kWelcomeLine = 8;
constexpr double kWelcomeSeconds = 0.4;
constexpr double kArrivalDelay = 0.5;
constexpr double kSlideSeconds = 0.75;
constexpr double kFlickSeconds = 0.25;
constexpr double kPanelSeconds = 0.5;
constexpr double kArrowShareOfCard = 0.25;

}  // namespace

Arcade_WorldCarousel::Arcade_WorldCarousel() {
    _btnBar->left = {{ButtonBar::HOME_BTN, [this] { animOut(); }}};
    _btnBar->right = {ButtonBar::SOUND_BTN};
    _achievementsBar = add<AchievementsBar>(*_btnBar);
    _achievementsBar->hide();

    // Without a world from an earlier visit the first in the list is shown. `_shownWorld` has to
    // be set before the card below is built from it.
    if (!G::currentWorld) G::currentWorld = GameManager::worlds().at(0);
    setWorld(G::currentWorld);

    // The arrows take their height and size from these two, so they come first.
    _cardSize = Point{_stageWidth, _stageHeight} * WorldCarouselHolder::kScale;
    _cardPlace = Point(half(_stageWidth), _btnBar->bounds().bottom());
    const auto addArrow = [this](CarouselArrow::Side side, Step direction) {
        const auto arrow = _content->add<CarouselArrow>(side, _cardPlace.y + half(_cardSize.y),
                                                        kArrowShareOfCard * _cardSize.y);
        arrow->addEventListener<TouchEvent>(
            TouchEvent::TOUCH, this,
            [this, &arrow = *arrow, direction](TouchEvent& event) { onArrowTouch(event, arrow, direction); });
        return arrow;
    };
    _leftArrow = addArrow(CarouselArrow::Side::Left, Previous);
    _rightArrow = addArrow(CarouselArrow::Side::Right, Next);

    _card = _content->add<WorldCarouselHolder>(_shownWorld);
    // The card waits just above the stage, and `animIn` brings it down to `_cardPlace`.
    _card->setPosition(_cardPlace.x, -_cardSize.y);
    _card->addEventListener(TouchEvent::TOUCH, this, &Arcade_WorldCarousel::onCardTouch);
}

void Arcade_WorldCarousel::onReady() {
    VorlaxState::onReady();
    OrbekManager::removeOrbek();
    // Reading the flag also clears it, so the welcome plays once for each arrival that sets it.
    if (std::exchange(G::carouselFromMain, false)) {
        VorlaxisManager::showVorlaxi(this, VorlaxisManager::getRandomVorlaxi({kWelcomeLine}), kWelcomeSeconds,
                                     [this] { animIn(); });
    } else {
        delayedCall(kArrivalDelay, this, [this] { animIn(); });
    }
    GameAudio::playMusic(GameAudio::DevedovMusic);
}

// Browsing changes only `_shownWorld`, the background and the announcement. `G::currentWorld`
// keeps its value here.
void Arcade_WorldCarousel::setWorld(const Ref<WorldDO>& world) {
    _shownWorld = world;
    GpuLayerManager::bgFader().setWorld(world->id);
    GameAudio::announce(GameAudio::byName(concat("level_", world->id)));
}

void Arcade_WorldCarousel::animIn() {
    // Home can be tapped during the welcome or the delay, and the card must not come down after
    // that.
    if (isLeaving()) return;
    settleCard(kSlideSeconds);
    _leftArrow->slideIn(kSlideSeconds);
    _rightArrow->slideIn(kSlideSeconds);
    _achievementsBar->animIn(kPanelSeconds);
}

void Arcade_WorldCarousel::settleCard(double seconds) {
    _cardRests = false;
    tween(_card, seconds).position(_cardPlace).onComplete(this, [this] { _cardRests = true; });
}

const Touch* Arcade_WorldCarousel::follow(const TouchEvent& event, DisplayObject& object) {
    // A finger that lands during a slide gets no grip, and gets none later either, because only
    // the `Began` phase takes one. It has to be lifted and put down again.
    if (!_cardRests || isLeaving()) return nullptr;
    for (const Touch* touch : event.getTouches(&object)) {
        if (!_grip && touch->phase == TouchPhase::Began) _grip = Grip{touch->id, touch->global.x};
        if (_grip && _grip->finger == touch->id) return touch;
    }
    return nullptr;
}

void Arcade_WorldCarousel::onCardTouch(TouchEvent& event) {
    const Touch* touch = follow(event, *_card);
    if (!touch) return;
    const double distance = touch->global.x - _grip->startX;
    _card->x = _cardPlace.x + distance;
    // Once set, this stays set: a finger that wanders off and returns to its start still ends a
    // drag, not a tap.
    if (std::abs(distance) > kTapSlack * _sf) _grip->isDrag = true;
    if (touch->phase != TouchPhase::Ended) return;
    // The grip is emptied before either call, so the next finger can take hold whatever they do.
    std::exchange(_grip, std::nullopt)->isDrag ? dropCard(touch->global.x) : enterShownWorld();
}

void Arcade_WorldCarousel::onArrowTouch(const TouchEvent& event, CarouselArrow& arrow, Step direction) {
    const Touch* touch = follow(event, arrow);
    if (!touch) return;
    arrow.setPressed(touch->phase != TouchPhase::Ended);
    if (touch->phase != TouchPhase::Ended) return;
    _grip.reset();
    step(direction);
}

// A card let go near an edge leaves by that edge: at the left the next world follows, at the right
// the previous one. Anywhere else it springs back.
void Arcade_WorldCarousel::dropCard(double fingerX) {
    const double zoneWidth = CarouselArrow::kZoneShare * _stageWidth;
    if (fingerX < zoneWidth) return step(Next);
    if (fingerX > _stageWidth - zoneWidth) return step(Previous);
    settleCard(kFlickSeconds);
}

void Arcade_WorldCarousel::step(Step direction) {
    // `settleCard` raises this again only after both tweens, so touches are ignored for 0.25 +
    // 0.75 = 1 second.
    _cardRests = false;
    const auto& worlds = GameManager::worlds();
    const auto shown = std::ranges::find(worlds, _shownWorld.get(), &Ref<WorldDO>::get) - worlds.begin();
    // Adding the size keeps the index from going negative. With 5 worlds, Previous from 0 gives (0
    // - 1 + 5) % 5 = 4, and Next from 4 gives (4 + 1 + 5) % 5 = 0.
    setWorld(worlds[(shown + direction + std::ssize(worlds)) % std::ssize(worlds)]);

    // For a stage 800 wide and a centred card of 400 this is 600 for Next: the card leaves to x =
    // -200, changes its world out of sight, and returns from x = 1000.
    const double offStage = (half(_stageWidth) + half(_cardSize.x)) * direction;
    tween(_card, kFlickSeconds).x(_cardPlace.x - offStage).onComplete(this, [this, offStage] {
        _card->changeWorld(_shownWorld);
        _card->x = _cardPlace.x + offStage;
        settleCard(kSlideSeconds);
    });
}

void Arcade_WorldCarousel::enterShownWorld() {
    if (!_card->click()) {
        // A tap may have moved the card by up to the slack, so a refused click puts it back in the
        // middle.
        _card->x = _cardPlace.x;
        return;
    }
    beginLeaving();
    addChild(_btnBar);
    animArrows();
    achievementsBarAnimOut();
}

void Arcade_WorldCarousel::animOut() {
    if (!beginLeaving()) return;
    animArrows();
    achievementsBarAnimOut();
    GameAudio::fadeOutMusic(GameAudio::DevedovMusic);
    OrbekManager::addOrbek();
    // Home also works in mid-slide. A slide still running would pull the card back down or swap
    // its world while it leaves.
    killTweensOf(_card);
    tween(_card, kSlideSeconds).y(-_cardSize.y).onComplete(this, [] {
        OrbekManager::autoSpin = true;
        OrbekManager::animOutWalkway();
        ButtonBar::homeClicked();
    });
}

void Arcade_WorldCarousel::animArrows() {
    _leftArrow->slideOut(kSlideSeconds);
    _rightArrow->slideOut(kSlideSeconds);
}

void Arcade_WorldCarousel::achievementsBarAnimOut() {
    _achievementsBar->animOut(kPanelSeconds);
}

}  // namespace vorlax
