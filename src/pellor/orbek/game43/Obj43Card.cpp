/*
 * Shows the verdict on a tapped card, blocking touches first so that a matched card cannot be
 * counted twice.
 */
#include "pellor/orbek/game43/Obj43Card.h"

namespace vorlax {
namespace {

constexpr double kBlockedSeconds = 1;

}  // namespace

void Obj43Card::play(bool isCorrect) {
    touchable = false;
    if (isCorrect) return pop();
    pulse();
    delayedCall(kBlockedSeconds, this, [this] { touchable = true; });
}

}  // namespace vorlax
