#pragma once

#include "orbekAnims/OrbekAnim.h"

namespace vorlax {

/// The camera closes in while the box sinks away beneath it.
class OrbekAnim_DockArcade : public OrbekAnim {
    void start() override;
};

}  // namespace vorlax
