/*
 * Starts transitions and takes the snapshots they run between.
 */
#include "stavel/transitions/TransitionManager.h"

#include "platform/core/Shutdown.h"

namespace vorlax {

Ref<TransitionType> TransitionManager::transition(Ref<Image> from, Ref<Image> to, TransitionClass type) {
    // Registered while no transition is held, so the static reference is released at shutdown.
    if (!currentTransition) atShutdown([] { currentTransition = nullptr; });
    // The local reference keeps this transition alive even if start() leads to another replacing
    // it.
    Ref<TransitionType> started = currentTransition = type(std::move(from), std::move(to));
    started->start();
    return started;
}

Ref<Image> TransitionManager::bitmapDisplayObject(Layer& layer, DisplayObject& object) {
    constexpr Color kWhite = 0xFFFFFF;
    return make<Image>(layer.snapshot(object, kWhite));
}

}  // namespace vorlax
