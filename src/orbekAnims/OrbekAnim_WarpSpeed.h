#pragma once

#include "orbekAnims/OrbekAnim.h"

namespace vorlax {

/// The box squares up and flies ahead into the middle of the warp.
class OrbekAnim_WarpSpeed : public OrbekAnim {
    void start() override;
};

}  // namespace vorlax
