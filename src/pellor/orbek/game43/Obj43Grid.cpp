/*
 * Builds one card for each id and sets them out left to right, then down.
 */
#include "pellor/orbek/game43/Obj43Grid.h"

namespace vorlax {

Obj43Grid::Obj43Grid(int columns, double gap, std::span<const int> ids, BugCardArt& art)
    : cardsRemaining(static_cast<int>(ids.size())) {
    for (int i = 0; i < cardsRemaining; ++i) {
        const auto& card = _cards.emplace_back(add<Obj43Card>(ids[i], art));
        // With 4 columns, card 6 goes to column 2 of row 1, counting from 0.
        const int column = i % columns, row = i / columns;
        card->setPosition(column * (card->width() + gap) + half(card->width()),
                          row * (card->height() + gap) + card->height() / 2);
    }
}

}  // namespace vorlax
