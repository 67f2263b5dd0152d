#pragma once

#include "orbekAnims/OrbekAnim.h"

namespace vorlax {

/// The box squares up and sinks, and a little later the camera comes to rest on top of it.
class OrbekAnim_DockSync : public OrbekAnim {
    void start() override;
};

}  // namespace vorlax
