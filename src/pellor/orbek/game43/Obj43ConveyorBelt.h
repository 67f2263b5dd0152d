#pragma once

#include <deque>
#include <optional>
#include <span>

#include "pellor/orbek/game43/Obj43Card.h"

namespace vorlax {

/// The queue of cards: the front one large and in colour, the next few small and grey, the rest unseen.
class Obj43ConveyorBelt : public Sprite {
public:
    Obj43ConveyorBelt();

    void fill(std::span<const int> ids, BugCardArt& art);
    /// Takes the front card away, or sends it to the back, which is ignored while the queue is moving.
    void nextCard(bool remove = false);
    void hide();

    /// None while the only card is on its way to the back.
    std::optional<int> currentID() const;
    const std::deque<Ref<Obj43Card>>& cards() const { return _cards; }
    bool isAnimating() const { return _movement && _movement->isActive(); }

private:
    void arrange();
    void rejoin(Obj43Card& card);

    /// The grey cards share one filter, which costs one pass instead of one for each.
    Ref<Sprite> _greyCards;
    Ref<Sprite> _colouredCards;
    std::deque<Ref<Obj43Card>> _cards;
    Ref<Tween> _movement;
};

/// The arrow at the end of the belt.
class Obj43SkipBtn : public Image {
public:
    explicit Obj43SkipBtn(Ref<Texture> texture);

    void hide();

    /// The scale at rest.
    double dScale = 1;

private:
    void onTouch(TouchEvent& event);
};

}  // namespace vorlax
