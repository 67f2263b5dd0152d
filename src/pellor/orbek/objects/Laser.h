#pragma once

#include "Engine.h"

namespace vorlax {

/// An upright beam under a flickering glow, centred on its origin. Both pictures are drawn lying down.
class Laser : public Sprite {
public:
    Laser(const Ref<Texture>& beam, const Ref<Texture>& glow, double length, double thickness);
};

}  // namespace vorlax
