/*
 * Keeps a queue of cards and shows its first ten, the front one large and in colour, the others
 * small and grey. nextCard() takes the front card off the queue at once and animates it out, after
 * which it is disposed of or rejoins at the back. arrange() slides the rest up to their new
 * places. The queue is therefore ahead of the picture: currentID() already names the new front
 * card while the old one is still fading.
 */
#include "pellor/orbek/game43/Obj43ConveyorBelt.h"

#include "pellor/orbek/core/GameUtils.h"
#include "platform/scene/Filters.h"

namespace vorlax {
namespace {

constexpr int kCardsShown = 10;
constexpr double kFrontScale = 0.425;
constexpr double kQueuedScale = 0.25;
constexpr double kMoveSeconds = 0.3;
constexpr double kLeaveSeconds = 0.2;
constexpr double kPressedScale = 0.9;

// In the pixels of the belt's pictures, from their centre.
constexpr double kFrontX = 330;
constexpr double kHiddenX = -95;
constexpr double kGapAfterFront = 67.5;
constexpr double kGap = 20;
constexpr double kLeaveDistance = 20;
constexpr double kRejoinX = 155;
constexpr double kRejoinGap = 10;

// Touches stop at once, not when the fade is over.
void fadeAway(DisplayObject& object) {
    object.touchable = false;
    tween(&object, kMoveSeconds).alpha(0);
}

// Also undoes the front card's larger scale, so that a card coming round again has the size of the
// queue.
void putOutOfSight(Obj43Card& card) {
    card.x = kHiddenX;
    card.alpha = 0;
    card.visible = false;
    card.setScale(kQueuedScale);
}

}  // namespace

Obj43ConveyorBelt::Obj43ConveyorBelt() {
    // The order of adding is the order of drawing: the cards pass between the back and front
    // pictures, and the coloured layer lies over the grey one.
    addChild(centredImage("game43", "conveyor_back.png"));
    const auto grey = make<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    _greyCards = add<Sprite>();
    _greyCards->filter = grey;
    _colouredCards = add<Sprite>();
    addChild(centredImage("game43", "conveyor_front.png"));
}

void Obj43ConveyorBelt::fill(std::span<const int> ids, BugCardArt& art) {
    for (const int id : ids) {
        const auto& card = _cards.emplace_back(_greyCards->add<Obj43Card>(id, art));
        card->setScale(kQueuedScale);
        if (_cards.size() > kCardsShown) putOutOfSight(*card);
    }
    arrange();
}

void Obj43ConveyorBelt::nextCard(bool remove) {
    // A skip waits until the belt is still, but a removal goes ahead, since the matched card has
    // already left the grid.
    if (_cards.empty() || (!remove && isAnimating())) return;
    Obj43Card* card = _cards.front().get();
    _cards.pop_front();
    tween(card, kLeaveSeconds).alpha(0).by(card->x, kLeaveDistance).onComplete(this, [this, card, remove] {
        remove ? card->dispose() : rejoin(*card);
    });
    arrange();
}

void Obj43ConveyorBelt::hide() {
    fadeAway(*this);
}

std::optional<int> Obj43ConveyorBelt::currentID() const {
    return _cards.empty() ? std::nullopt : std::optional(_cards.front()->id());
}

// Lays the cards out from right to left. If the cards are 40 wide as the move starts, the front
// goes to 330, the next to 330 - 40 - 67.5 = 222.5 and the third to 162.5.
void Obj43ConveyorBelt::arrange() {
    double place = kFrontX;
    for (int i = 0; i < kCardsShown && i < std::ssize(_cards); ++i) {
        const auto& card = _cards[i];
        const bool isFront = i == 0;
        card->visible = true;
        tween(card, kMoveSeconds).x(place).alpha(1).scale(isFront ? kFrontScale : kQueuedScale);
        // Changing its parent takes the card out from under the grey filter.
        if (isFront) _colouredCards->addChild(card);
        place -= card->width() + (isFront ? kGapAfterFront : kGap);
    }
    disposeAndClear(_movement);
    // The call does nothing when due; it merely lasts as long as the cards move. Dropping the
    // earlier one makes the time count from the latest move.
    _movement = delayedCall(kMoveSeconds, this, [] {});
}

void Obj43ConveyorBelt::rejoin(Obj43Card& card) {
    putOutOfSight(card);
    _greyCards->addChild(&card);
    // Counted before the card is added, so that it leaves the card itself out.
    const double cardsAhead = static_cast<double>(_cards.size());
    _cards.push_back(&card);
    // Alone on the belt it is the front card again, and has to look it.
    if (cardsAhead == 0) return arrange();
    // With ten or more cards it stays hidden until arrange() reaches it.
    if (_cards.size() >= kCardsShown) return;
    card.visible = true;
    // With three cards ahead and a width of 40 it goes to 155 - 50 * 3 = 5.
    tween(&card, kMoveSeconds).x(kRejoinX - (card.width() + kRejoinGap) * cardsAhead).alpha(1);
}

Obj43SkipBtn::Obj43SkipBtn(Ref<Texture> texture) : Image(std::move(texture)) {
    centrePivot();
    addEventListener(TouchEvent::TOUCH, this, &Obj43SkipBtn::onTouch);
}

void Obj43SkipBtn::hide() {
    fadeAway(*this);
}

void Obj43SkipBtn::onTouch(TouchEvent& event) {
    // Any touch event without a new contact restores the full size, so dScale must be set before
    // the button is used.
    setScale(event.getTouch(this, TouchPhase::Began) ? kPressedScale * dScale : dScale);
}

}  // namespace vorlax
