/*
 * Turns a tap on an active, uncollected card into an event for the game, then pops a wanted card
 * or pulses another.
 */
#include "pellor/orbek/game22/Obj22Card.h"

#include "G.h"
#include "pellor/orbek/core/Presses.h"

namespace vorlax {

Obj22Card::Obj22Card(int id, BugCardArt& art, bool isPreview, bool isCorrect)
    : BugCard(id, art), _isCorrect(isCorrect) {
    _container->scaleToHeight(0.8 * G::stageHeight);
    setIsPreview(isPreview);
    onPress(this, this, [this] { onTouch(); });
}

void Obj22Card::setIsPreview(bool isPreview) {
    _isPreview = isPreview;
    _isCollected = false;
    setScale(isPreview ? PREVIEW_SCALE : SCALE);
}

void Obj22Card::onTouch() {
    if (!_isActive || _isCollected) return;
    dispatchEventWith(CARD_CLICKED, true);
    // Once set, this makes onTouch ignore further taps, so a wanted card is counted once.
    _isCollected = _isCorrect;
    _isCorrect ? pop() : pulse();
}

}  // namespace vorlax
