#include "pellor/orbek/game43/Obj43Card.h"

#include "platform/scene/Filters.h"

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

void Obj43Card::setBW(bool isBW) {
    const Ref<ColorMatrixFilter> grey = isBW ? make<ColorMatrixFilter>() : nullptr;
    if (grey) grey->adjustSaturation(-1);
    filter = grey;
}

}  // namespace vorlax
