#pragma once

#include "platform/scene/Layer.h"
#include "stavel/transitions/TransitionType.h"

namespace vorlax {

/// Starts transitions between snapshots, and keeps the last one alive.
class TransitionManager {
public:
    static Ref<TransitionType> transition(Ref<Image> from, Ref<Image> to, TransitionClass type);

    /// A picture of the object on white, the size of the layer's stage.
    static Ref<Image> bitmapDisplayObject(Layer& layer, DisplayObject& object);

    static inline Ref<TransitionType> currentTransition;
};

}  // namespace vorlax
