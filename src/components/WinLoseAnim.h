#pragma once

#include "Engine.h"

namespace vorlax {

/// "You win" or "You lose", growing out of a burst of sparks in the middle of the stage from the moment it is
/// made.
class WinLoseAnim : public Sprite {
public:
    explicit WinLoseAnim(bool hasWon);

    /// The lettering alone, with its glow.
    static Ref<Image> lettering(bool hasWon);
};

}  // namespace vorlax
