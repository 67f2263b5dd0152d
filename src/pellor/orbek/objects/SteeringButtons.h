#pragma once

#include "Engine.h"
#include "pellor/display/buttons/PLRButton.h"

namespace vorlax {

/// A hold button that reaches up, or down, from `root`. Its picture points down.
inline Ref<PLRButton> addSteeringButton(Sprite& parent, const Ref<Texture>& arrow, Point root, double height,
                                        bool up) {
    auto button = parent.add<PLRButton>(arrow);
    button->pivotX = half(arrow->width());
    button->scaleToHeight(height);
    button->rotation = up ? kPi : 0;
    button->setPosition(root);
    return button;
}

}  // namespace vorlax
