#pragma once

#include <span>

#include "pellor/orbek/game43/Obj43Card.h"

namespace vorlax {

/// The cards that are to be matched, in rows, with its origin at the top left.
class Obj43Grid : public Sprite {
public:
    Obj43Grid(int columns, double gap, std::span<const int> ids, BugCardArt& art);

    const std::vector<Ref<Obj43Card>>& cards() const { return _cards; }

    int cardsRemaining;

private:
    std::vector<Ref<Obj43Card>> _cards;
};

}  // namespace vorlax
