/*
 * Smooths both snapshots for the animation and announces its end.
 */
#include "stavel/transitions/TransitionType.h"

namespace vorlax {

TransitionType::TransitionType(Ref<Image> from, Ref<Image> to) : _from(std::move(from)), _to(std::move(to)) {
    _from->smoothing = _to->smoothing = Smoothing::Bilinear;
}

void TransitionType::stop() {
    // Set first, so listeners already find hasStopped() true.
    _hasStopped = true;
    dispatchEventWith(Event::COMPLETE);
}

}  // namespace vorlax
