#pragma once

#include "pellor/orbek/objects/BugCard.h"

namespace vorlax {

/// A card of the grid or of the belt.
class Obj43Card : public BugCard {
public:
    Obj43Card(int id, BugCardArt& art) : BugCard(id, art) {}

    /// A match takes the card away; a miss shakes it, and it takes no touches for a moment.
    void play(bool isCorrect);
};

}  // namespace vorlax
